/*
 * Turns JSON values into text that breaks lines by width, and floats into short decimals.
 * LayoutJson hands the value to Lay, which tries OneLine first and otherwise opens the container
 * and recurses into its members, appending to one shared string.
 */
#include "json_layout.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/json/writer.h"

namespace stage_maker {
namespace {

std::string OneLine(const eng::Json& v) {
  if (v.is_object()) {
    std::string out = "{";
    for (auto it = v.begin(); it != v.end(); ++it) {
      if (it != v.begin()) out += ", ";
      out += eng::WriteJson(it.key()) + ": " + OneLine(it.value());
    }
    return out + "}";
  }
  if (v.is_array()) {
    std::string out = "[";
    for (std::size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + OneLine(v[i]);
    return out + "]";
  }
  return eng::WriteJson(v);
}

// `indent` is the indentation of the value's line, `column` where the value starts on it.
void Lay(const eng::Json& v, std::size_t indent, std::size_t column, std::size_t width, std::string& out) {
  const std::string line = OneLine(v);
  // Scalars and empty containers have nothing to break, so they stay on one line even past the
  // width.
  if (!v.is_structured() || v.empty() || column + line.size() <= width) {
    out += line;
    return;
  }
  const std::string inner(indent + 2, ' ');
  out += v.is_object() ? "{\n" : "[\n";
  std::size_t i = 0;
  for (auto it = v.begin(); it != v.end(); ++it, ++i) {
    out += inner;
    std::size_t used = inner.size();
    if (v.is_object()) {
      const std::string key = eng::WriteJson(it.key()) + ": ";
      out += key;
      // The key takes room too: at indent 2, "a": moves the value to column 7, leaving it 143 of
      // 150 characters.
      used += key.size();
    }
    Lay(it.value(), indent + 2, used, width, out);
    out += i + 1 < v.size() ? ",\n" : "\n";
  }
  out += std::string(indent, ' ') + (v.is_object() ? "}" : "]");
}

}  // namespace

std::string LayoutJson(const eng::Json& value, std::size_t width) {
  std::string out;
  Lay(value, 0, 0, width, out);
  return out + "\n";
}

eng::Json ShortFloat(float value) {
  constexpr float kLargestWhole = 1e7f;
  // The bound keeps the cast within int and sends infinities to the decimal path.
  if (std::nearbyint(value) == value && std::fabs(value) < kLargestWhole) return static_cast<int>(value);
  char text[32];
  // Nine significant digits identify any finite float, so a match is found by then; 0.1f already
  // matches at one digit.
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) break;
  }
  // Parsed as a double, so 0.1f becomes 0.1 and not its widened value 0.100000001490116.
  return std::strtod(text, nullptr);
}

}  // namespace stage_maker
