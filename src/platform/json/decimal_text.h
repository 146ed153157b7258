#pragma once
#include <cstddef>
#include <string_view>

namespace eng {

// The longest prefix of a text that reads as a decimal number:
// optional sign, digits with an optional '.', optional exponent (e or E, optional sign, digits).
struct DecimalPrefix {
  std::size_t length = 0;  // 0: the text does not start with a number
  bool isZero = true;      // every digit is 0
  // Power of ten of the first non-zero digit (1234 -> 3, 0.05 -> -2), saturated far beyond
  // any float range; it tells an overflow from an underflow when a conversion is out of range.
  long magnitude = 0;
};

DecimalPrefix ScanDecimalPrefix(std::string_view text);

}  // namespace eng
