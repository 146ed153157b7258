/*
 * Walks the text once, tracking whether it is inside a string, and outside strings counts open
 * brackets and tests each number. ParseJson runs it before building any value, so a breach is
 * refused before the parser starts.
 */
#include "platform/json/json_precheck.h"

#include <charconv>
#include <system_error>

#include "platform/json/decimal_text.h"
#include "platform/json/json.h"

namespace eng {
namespace {

bool StartsNumber(char c) { return c == '-' || (c >= '0' && c <= '9'); }

// 1e400 has magnitude 400 and is refused; 1e-400 has magnitude -400 and passes.
bool OverflowsDouble(std::string_view number, const DecimalPrefix& scan) {
  double value = 0.0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  // Out of range is also reported for values too small for a double; those read as zero.
  return result.ec == std::errc::result_out_of_range && scan.magnitude >= 0;
}

}  // namespace

std::optional<JsonFault> FindJsonLimitBreach(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        // The escaped byte is skipped, so \" does not end the string.
        ++i;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) {
        return JsonFault{i, "nesting deeper than " + std::to_string(kMaxJsonDepth) + " levels"};
      }
    } else if (c == ']' || c == '}') {
      --depth;
    } else if (StartsNumber(c)) {
      const DecimalPrefix scan = ScanDecimalPrefix(text.substr(i));
      // A minus sign with no digit after it is a syntax matter, left to the parser.
      if (scan.length == 0) continue;
      if (OverflowsDouble(text.substr(i, scan.length), scan)) {
        return JsonFault{i, "number out of range"};
      }
      // The loop's own ++i steps over the number's last byte.
      i += scan.length - 1;
    }
  }
  return std::nullopt;
}

}  // namespace eng
