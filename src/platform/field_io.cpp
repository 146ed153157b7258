/*
 * Converts JSON values into typed fields, with one ReadField overload per C++ type and shared
 * helpers for floats, number lists and names. Each reader is strict about the kind of value it
 * takes. On a mismatch it returns false with a message in `error` and leaves `out` as it was, so a
 * failed read does not disturb the field.
 */
#include "platform/field_io.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/object.h"
#include "platform/storage/text_safety.h"

namespace eng {
namespace {

// Signed and unsigned integers share one wording, since the data shows no difference between them.
std::string Describe(const FieldJson& v) {
  switch (v.type()) {
    case FieldJson::value_t::null: return "null";
    case FieldJson::value_t::boolean: return "a bool";
    case FieldJson::value_t::number_integer:
    case FieldJson::value_t::number_unsigned: return "an integer";
    case FieldJson::value_t::number_float: return "a number with a fraction";
    case FieldJson::value_t::string: return "a string";
    case FieldJson::value_t::array: return "a list";
    case FieldJson::value_t::object: return "an object";
    default: return "an unsupported value";
  }
}

// Returns false in every case, so a reader can report and leave in one statement.
bool Fail(std::string& error, const char* expected, const FieldJson& v) {
  error = std::string("expected ") + expected + ", got " + Describe(v);
  return false;
}

// A number that fits a float; larger ones would become infinity and play on unseen.
bool ReadFloat(const FieldJson& v, float& out, std::string& error) {
  if (!v.is_number()) return Fail(error, "a number", v);
  const double value = v.get<double>();
  // Tested while still a double, before narrowing: 1e39 is refused because a float ends near
  // 3.4e38.
  if (std::fabs(value) > std::numeric_limits<float>::max()) {
    error = "the number " + v.dump() + " is beyond the float range";
    return false;
  }
  out = static_cast<float>(value);
  return true;
}

// The length is checked first, so `out` needs room for maxCount floats and no more. Entries
// missing from a shorter list keep the caller's values, which serve as defaults. A bad element
// leaves the earlier ones already written, so callers pass a local array and copy it on success.
bool ReadNumbers(const FieldJson& v, float* out, size_t minCount, size_t maxCount, std::string& error) {
  if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return Fail(error, "a list of numbers of the right length", v);
  for (size_t i = 0; i < v.size(); ++i) {
    if (!ReadFloat(v[i], out[i], error)) return false;
  }
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Takes any string, even an empty one; whether content of that name exists is not checked here.
bool ReadName(const FieldJson& v, std::string& out, std::string& error) {
  if (!v.is_string()) return Fail(error, "a name", v);
  out = v.get<std::string>();
  return true;
}

}  // namespace

bool ReadField(const FieldJson& v, int& out, const FieldContext&, std::string& error) {
  // A number written with a fraction, even 3.0, is not an integer to the parser and is refused.
  if (v.is_number_integer()) {
    auto wide = v.get<int64_t>();
    // Compared as unsigned because a value above the int64 range wraps in `wide`:
    // 18446744073709551615 becomes -1 there and would pass the signed test below.
    if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
      return Fail(error, "an integer within 32 bits", v);
    if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max())
      return Fail(error, "an integer within 32 bits", v);
    out = static_cast<int>(wide);
    return true;
  }
  return Fail(error, "an integer", v);
}

bool ReadField(const FieldJson& v, float& out, const FieldContext&, std::string& error) {
  return ReadFloat(v, out, error);
}

bool ReadField(const FieldJson& v, double& out, const FieldContext&, std::string& error) {
  // Needs no range test like the one in ReadFloat, as nothing is narrowed.
  if (!v.is_number()) return Fail(error, "a number", v);
  out = v.get<double>();
  return true;
}

bool ReadField(const FieldJson& v, bool& out, const FieldContext&, std::string& error) {
  if (!v.is_boolean()) return Fail(error, "a bool", v);
  out = v.get<bool>();
  return true;
}

bool ReadField(const FieldJson& v, std::string& out, const FieldContext&, std::string& error) {
  if (!v.is_string()) return Fail(error, "a string", v);
  out = v.get<std::string>();
  return true;
}

bool ReadField(const FieldJson& v, Vec2& out, const FieldContext&, std::string& error) {
  float n[2] = {0, 0};
  if (!ReadNumbers(v, n, 2, 2, error)) return false;
  out = {n[0], n[1]};
  return true;
}

bool ReadField(const FieldJson& v, Vec3& out, const FieldContext&, std::string& error) {
  float n[3] = {0, 0, 0};
  // Two numbers are enough and leave z at 0: [3, 4] becomes (3, 4, 0).
  if (!ReadNumbers(v, n, 2, 3, error)) return false;
  out = {n[0], n[1], n[2]};
  return true;
}

// [r, g, b], [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
bool ReadField(const FieldJson& v, Color& out, const FieldContext&, std::string& error) {
  if (v.is_string()) {
    auto s = v.get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return Fail(error, "a colour like #RRGGBB", v);
    // Alpha stays 1 when only six digits are given.
    float c[4] = {1, 1, 1, 1};
    // The digits of a pair sit at i + 1 and i + 2, past the '#'. For "#FF8000", i = 2 reads "80"
    // into c[1]: 8 * 16 + 0 = 128, or about 0.502 after the division.
    for (size_t i = 0; i + 1 < s.size(); i += 2) {
      int hi = HexDigit(s[i + 1]), lo = i + 2 < s.size() ? HexDigit(s[i + 2]) : -1;
      if (hi < 0 || lo < 0) return Fail(error, "a colour like #RRGGBB", v);
      c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
  }
  // The 1 in the last place makes a list of three numbers opaque.
  float n[4] = {1, 1, 1, 1};
  if (!ReadNumbers(v, n, 3, 4, error)) return false;
  out = {n[0], n[1], n[2], n[3]};
  return true;
}

bool ReadField(const FieldJson& v, TemplateRef& out, const FieldContext&, std::string& error) {
  return ReadName(v, out.name, error);
}
bool ReadField(const FieldJson& v, ClipRef& out, const FieldContext&, std::string& error) {
  return ReadName(v, out.name, error);
}
bool ReadField(const FieldJson& v, ControllerRef& out, const FieldContext&, std::string& error) {
  return ReadName(v, out.name, error);
}

bool ReadField(const FieldJson& v, ObjectRef& out, const FieldContext& ctx, std::string& error) {
  // An explicit null clears the reference, while a path that finds nothing is an error.
  if (v.is_null()) {
    out = nullptr;
    return true;
  }
  if (!v.is_string()) return Fail(error, "an object path", v);
  auto path = v.get<std::string>();
  // Without a resolver in the context, every path counts as not found.
  GameObject* target = ctx.resolve ? ctx.resolve(path) : nullptr;
  if (!target) {
    // The path is raw text from the data, so it goes through PrintableForLog before joining the
    // message.
    error = "no object at \"" + PrintableForLog(path) + "\"";
    return false;
  }
  out = target;
  return true;
}

}  // namespace eng
