/*
 * Walks a parsed JSON document through views that pair a value pointer with its path, and checks
 * each type without converting. Member and At step to a child and return an empty view on failure;
 * the typed reads pass an empty view through without a new error, so one fault does not cascade.
 * Reads by name are Member followed by the read of a view. Failures meet in Fail, which keeps the
 * first one as a printable line.
 */
#include "platform/json/strict_reader.h"

#include <limits>

#include "platform/json/number_text.h"
#include "platform/json/writer.h"
#include "platform/storage/text_safety.h"

namespace eng {
namespace {

// Quoted document text in an error is cut to this many bytes, the whole error to the other.
constexpr std::size_t kMaxQuotedLength = 40;
constexpr std::size_t kMaxErrorLength = 1000;

// Cuts the serialized text, so the opening quote and any escapes count toward the limit, and a cut
// text loses its closing quote.
std::string Quote(const Json& value) {
  std::string text = WriteJson(value);
  if (text.size() <= kMaxQuotedLength) return text;
  // text[cut] is the first byte to be dropped. If a three-byte character fills bytes 39 to 41,
  // byte 40 is a continuation byte, so the cut moves back to 39 and the whole character goes.
  std::size_t cut = kMaxQuotedLength;
  // Cut before a whole UTF-8 sequence, never inside one.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  text.resize(cut);
  return text + "...";
}

// Scalars show their value so the error can be understood alone; objects and arrays show only
// their kind, as their text could be very long.
std::string Describe(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "boolean " + WriteJson(value);
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "integer " + WriteJson(value);
    case Json::value_t::number_float: return "number " + WriteJson(value);
    case Json::value_t::string: return "string " + Quote(value);
    case Json::value_t::object: return "object";
    case Json::value_t::array: return "array";
    case Json::value_t::binary: return "binary data";
    case Json::value_t::discarded: return "nothing";
  }
  return "nothing";
}

std::string Expected(std::string_view what, const Json& value) {
  return "expected " + std::string(what) + ", got " + Describe(value);
}

// Expects an integer value. Unsigned values are compared as unsigned first: read as a signed
// 64-bit number, 18446744073709551615 would turn into -1 and seem to fit.
bool FitsInt32(const Json& value) {
  if (value.is_number_unsigned()) {
    return value.get<std::uint64_t>() <=
           static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
  }
  const std::int64_t wide = value.get<std::int64_t>();
  return wide >= std::numeric_limits<std::int32_t>::min() &&
         wide <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

// The library's size() counts a string or a number as 1, so the structured check is what makes
// scalars report 0.
std::size_t JsonView::Size() const {
  if (value_ == nullptr || !value_->is_structured()) return 0;
  return value_->size();
}

JsonView StrictReader::Member(const JsonView& object, std::string_view key, Need need) {
  const JsonView checked = Object(object);
  if (!checked.Present()) return {};
  // The root has an empty path, so its members are named "lights" and not ".lights".
  std::string path =
      object.Path().empty() ? std::string(key) : object.Path() + "." + std::string(key);
  const auto found = checked.Value()->find(key);
  if (found == checked.Value()->end()) {
    // There is no value to point at, so a view with a null value carries the path the member would
    // have had into the error.
    if (need == Need::Required) Fail(JsonView(nullptr, std::move(path)), "missing");
    return {};
  }
  // The view points into the document and owns nothing but its path, so the document must outlive
  // it and stay unchanged meanwhile.
  return JsonView(&*found, std::move(path));
}

JsonView StrictReader::At(const JsonView& container, std::size_t index) {
  if (!container.Present()) return {};
  const Json& value = *container.Value();
  if (!value.is_structured()) {
    Fail(container, Expected("an object or an array", value));
    return {};
  }
  // Built before the range check so that an error names the position asked for, such as
  // "lights[3]: no member at this position (there are 3)".
  JsonView element(nullptr, container.Path() + "[" + std::to_string(index) + "]");
  if (index >= value.size()) {
    Fail(element, "no member at this position (there are " + std::to_string(value.size()) + ")");
    return {};
  }
  if (value.is_array()) {
    // Indexing a const array out of range is undefined behaviour, so this relies on the check of
    // the index above.
    element.value_ = &value[index];
  } else {
    // Objects keep their members in a vector in document order.
    const auto& members = value.get_ref<const Json::object_t&>();
    element.value_ = &(members.begin() + static_cast<std::ptrdiff_t>(index))->second;
  }
  return element;
}

// Returns the same view when the type fits, path included, so checks can be chained without losing
// the place.
JsonView StrictReader::Object(const JsonView& value) {
  if (!value.Present()) return {};
  if (!value.Value()->is_object()) {
    Fail(value, Expected("an object", *value.Value()));
    return {};
  }
  return value;
}

JsonView StrictReader::Array(const JsonView& value) {
  if (!value.Present()) return {};
  if (!value.Value()->is_array()) {
    Fail(value, Expected("an array", *value.Value()));
    return {};
  }
  return value;
}

bool StrictReader::Int(const JsonView& value, std::int32_t& out) {
  if (!value.Present()) return false;
  const Json& json = *value.Value();
  // True for signed and unsigned integers alike, while 5.0 is stored as a float and refused.
  if (!json.is_number_integer()) {
    Fail(value, Expected("an integer", json));
    return false;
  }
  if (!FitsInt32(json)) {
    Fail(value, Expected("a 32-bit integer", json));
    return false;
  }
  // The range check has already passed, so neither conversion can change the value.
  out = static_cast<std::int32_t>(json.get<std::int64_t>());
  return true;
}

bool StrictReader::TextNumber(const JsonView& value, float& out) {
  if (!value.Present()) return false;
  const Json& json = *value.Value();
  // A value that is not a string and a string that does not parse both end as an empty optional,
  // and so share one error; its description tells them apart, such as integer 5 against string
  // "abc".
  const auto number =
      json.is_string() ? ParseTextNumber(json.get_ref<const std::string&>()) : std::nullopt;
  if (!number) {
    Fail(value, Expected("a text number", json));
    return false;
  }
  out = *number;
  return true;
}

bool StrictReader::String(const JsonView& value, std::string& out) {
  if (!value.Present()) return false;
  if (!value.Value()->is_string()) {
    Fail(value, Expected("a string", *value.Value()));
    return false;
  }
  out = value.Value()->get_ref<const std::string&>();
  return true;
}

bool StrictReader::Bool(const JsonView& value, bool& out) {
  if (!value.Present()) return false;
  if (!value.Value()->is_boolean()) {
    Fail(value, Expected("a boolean", *value.Value()));
    return false;
  }
  out = value.Value()->get<bool>();
  return true;
}

// An empty array succeeds and clears `out`. The first bad element stops the reading, and its error
// carries the index, such as "sizes[2]".
bool StrictReader::Ints(const JsonView& value, std::vector<std::int32_t>& out) {
  const JsonView array = Array(value);
  if (!array.Present()) return false;
  // Elements go into a local vector and move to `out` only after the last one passed, so a failure
  // halfway leaves the caller's vector untouched.
  std::vector<std::int32_t> read(array.Size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    if (!Int(At(array, i), read[i])) return false;
  }
  out = std::move(read);
  return true;
}

// Works as Ints does, with the same all-or-nothing change of `out`.
bool StrictReader::TextNumbers(const JsonView& value, std::vector<float>& out) {
  const JsonView array = Array(value);
  if (!array.Present()) return false;
  std::vector<float> read(array.Size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    if (!TextNumber(At(array, i), read[i])) return false;
  }
  out = std::move(read);
  return true;
}

JsonView StrictReader::Object(const JsonView& object, std::string_view key, Need need) {
  return Object(Member(object, key, need));
}

JsonView StrictReader::Array(const JsonView& object, std::string_view key, Need need) {
  return Array(Member(object, key, need));
}

// False has two meanings here: a failed read, or an optional member that is absent. In the second
// case no error is recorded and `out` keeps the caller's default, so Ok() must be asked to tell
// them apart.
bool StrictReader::Int(const JsonView& object, std::string_view key, std::int32_t& out,
                       Need need) {
  return Int(Member(object, key, need), out);
}

bool StrictReader::TextNumber(const JsonView& object, std::string_view key, float& out,
                              Need need) {
  return TextNumber(Member(object, key, need), out);
}

bool StrictReader::String(const JsonView& object, std::string_view key, std::string& out,
                          Need need) {
  return String(Member(object, key, need), out);
}

bool StrictReader::Bool(const JsonView& object, std::string_view key, bool& out, Need need) {
  return Bool(Member(object, key, need), out);
}

bool StrictReader::Ints(const JsonView& object, std::string_view key,
                        std::vector<std::int32_t>& out, Need need) {
  return Ints(Member(object, key, need), out);
}

bool StrictReader::TextNumbers(const JsonView& object, std::string_view key,
                               std::vector<float>& out, Need need) {
  return TextNumbers(Member(object, key, need), out);
}

void StrictReader::Fail(const JsonView& at, std::string_view message) {
  // Later errors are dropped, so Error() keeps naming the earliest one.
  if (failed_) return;
  failed_ = true;
  std::string place = at.Path().empty() ? std::string("document") : at.Path();
  if (locator_) {
    if (const std::string written = locator_(at.Path()); !written.empty()) place += " (" + written + ")";
  }
  error_ = place + ": " + std::string(message);
  // Messages may quote names from the document; an error stays one printable log line.
  error_ = PrintableForLog(error_, kMaxErrorLength);
}

}  // namespace eng
