#include "platform/json/decimal_text.h"

namespace eng {
namespace {

// Large enough to dwarf every float exponent, small enough never to overflow a long.
constexpr long kExponentCap = 1000000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

DecimalPrefix ScanDecimalPrefix(std::string_view text) {
  DecimalPrefix result;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;

  std::size_t digits = 0;
  long integerDigits = 0;  // from the first non-zero digit on
  while (i < text.size() && IsDigit(text[i])) {
    if (!result.isZero) {
      ++integerDigits;
    } else if (text[i] != '0') {
      result.isZero = false;
      integerDigits = 1;
    }
    ++digits;
    ++i;
  }
  long firstNonZero = integerDigits - 1;  // power of ten of the first non-zero digit
  if (i < text.size() && text[i] == '.') {
    ++i;
    long fractionPlace = 0;
    while (i < text.size() && IsDigit(text[i])) {
      ++fractionPlace;
      if (result.isZero && text[i] != '0') {
        result.isZero = false;
        firstNonZero = -fractionPlace;
      }
      ++digits;
      ++i;
    }
  }
  if (digits == 0) return DecimalPrefix{};
  result.length = i;

  // The exponent belongs to the number only when it has digits ("1e" reads as "1").
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    bool negative = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
      negative = text[j] == '-';
      ++j;
    }
    long exponent = 0;
    const std::size_t exponentStart = j;
    while (j < text.size() && IsDigit(text[j])) {
      if (exponent < kExponentCap) exponent = exponent * 10 + (text[j] - '0');
      ++j;
    }
    if (j > exponentStart) {
      result.length = j;
      firstNonZero += negative ? -exponent : exponent;
    }
  }
  result.magnitude = result.isZero ? 0 : firstNonZero;
  return result;
}

}  // namespace eng
