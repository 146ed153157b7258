#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Text numbers are floats carried as JSON strings, written the same way on every device.

// The C locale's "%.7G" of the float, whatever the process locale: "0.5", "-3", "0.3333333",
// "1E-05", "1.234568E+07". Zero of either sign writes "0". NaN writes "0" and infinities write
// the largest float of their sign ("3.402823E+38"), each with an error line, so a writer never
// produces a text that the readers refuse.
std::string FormatTextNumber(float value);

// Reads a decimal text: optional sign, digits with an optional '.', optional exponent (e or E).
// Independent of the process locale. Refuses empty texts, spaces, hexadecimal, "nan", "inf",
// trailing characters and values beyond the float range; values too small for a float read as
// zero. Reading a FormatTextNumber text gives the float nearest to the written decimal.
std::optional<float> ParseTextNumber(std::string_view text);

}  // namespace eng
