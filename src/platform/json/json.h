#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace eng {

// Objects keep their members in document order, so members can be read by position too.
using Json = nlohmann::ordered_json;

// Deeper nesting is refused: copying and writing a value recurse once per level.
inline constexpr int kMaxJsonDepth = 256;

// Parses one complete JSON text. Never throws. On failure returns false, leaves `out`
// untouched and puts one line naming the line and column into `error`; the caller logs it.
// Refused besides syntax errors: trailing text, NaN / Infinity, comments, invalid UTF-8,
// numbers beyond the 64-bit float range and nesting deeper than kMaxJsonDepth.
// A duplicate member name keeps the last value, at the place of the first.
bool ParseJson(std::string_view text, Json& out, std::string& error);

}  // namespace eng
