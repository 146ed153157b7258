/*
 * Formats floats as decimal text with seven significant digits and parses such text back, both
 * through the charconv functions, which ignore the process locale. Writing first makes a
 * scientific form, reads the exponent out of it, and then either reuses that text or formats again
 * in fixed notation. Reading lets ScanDecimalPrefix decide whether the form is acceptable before
 * from_chars computes the value.
 */
#include "platform/json/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "platform/json/decimal_text.h"
#include "platform/log.h"

namespace eng {
namespace {

constexpr int kSignificantDigits = 7;

// Drops trailing zeros of a fraction, and the point when nothing is left after it.
void TrimFraction(std::string& digits) {
  // Without a point the zeros are part of the number: "1000000" must not shrink to "1".
  if (digits.find('.') == std::string::npos) return;
  while (digits.back() == '0') digits.pop_back();
  if (digits.back() == '.') digits.pop_back();
}

}  // namespace

std::string FormatTextNumber(float value) {
  if (std::isnan(value)) {
    LogError("text number: NaN written as 0");
    return "0";
  }
  if (std::isinf(value)) {
    LogError("text number: infinity written as the largest float");
    value = std::copysign(std::numeric_limits<float>::max(), value);
  }
  if (value == 0.0f) return "0";

  // Like %G: the exponent of the rounded scientific form picks fixed or exponent notation.
  const double wide = value;
  char scientific[32];
  const auto written = std::to_chars(scientific, scientific + sizeof scientific, wide,
                                     std::chars_format::scientific, kSignificantDigits - 1);
  const std::string_view text(scientific, static_cast<std::size_t>(written.ptr - scientific));
  const std::size_t e = text.find('e');
  int exponent = 0;
  const char* exponentDigits = text.data() + e + 2;  // past 'e' and its sign
  std::from_chars(exponentDigits, written.ptr, exponent);
  if (text[e + 1] == '-') exponent = -exponent;

  // 0.00001 has exponent -5 and gives "1E-05"; 12345678 has exponent 7 and gives "1.234568E+07".
  if (exponent < -4 || exponent >= kSignificantDigits) {
    std::string mantissa(text.substr(0, e));
    TrimFraction(mantissa);
    return mantissa + "E" + std::string(text.substr(e + 1));
  }
  char fixed[32];
  // The precision leaves seven significant digits: 0.5 has exponent -1, so seven decimals give
  // "0.5000000", trimmed to "0.5".
  const auto fixedEnd = std::to_chars(fixed, fixed + sizeof fixed, wide, std::chars_format::fixed,
                                      kSignificantDigits - 1 - exponent);
  std::string result(fixed, fixedEnd.ptr);
  TrimFraction(result);
  return result;
}

std::optional<float> ParseTextNumber(std::string_view text) {
  const DecimalPrefix scan = ScanDecimalPrefix(text);
  if (scan.length == 0 || scan.length != text.size()) return std::nullopt;
  // from_chars takes no '+' but reads everything else of the scanned form.
  if (text.front() == '+') text.remove_prefix(1);
  float value = 0.0f;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // from_chars reports too large and too small with the same code, so the scanned magnitude
    // separates them: only a negative one becomes zero, keeping its sign.
    if (scan.magnitude >= 0) return std::nullopt;
    return text.front() == '-' ? -0.0f : 0.0f;
  }
  if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace eng
