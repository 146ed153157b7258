#pragma once
#include <string>

#include "platform/json/json.h"

namespace eng {

// Writes a value as JSON text; indent -1 writes no white space. Never throws: every string is
// escaped (quotes, backslashes, control characters), valid UTF-8 stays as it is and invalid
// UTF-8 is replaced by U+FFFD. Float members that are NaN or infinite write null; game data
// carries its floats as text numbers instead (TextNumber below).
std::string WriteJson(const Json& value, int indent = -1);

// A float as a text number: a JSON string holding FormatTextNumber(value).
Json TextNumber(float value);

}  // namespace eng
