#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// What the JSON parser would accept but the game must not hold: nesting deeper than
// kMaxJsonDepth and numbers beyond the 64-bit float range. Returns the error line (with line
// and column) for the first such place, or nothing. Syntax is left to the parser.
std::optional<std::string> FindJsonLimitBreach(std::string_view text);

}  // namespace eng
