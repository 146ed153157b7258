#pragma once
#include <optional>
#include <string_view>

#include "platform/json/json.h"

namespace eng {

// What the JSON parser would accept but the game must not hold: nesting deeper than
// kMaxJsonDepth and numbers beyond the 64-bit float range. Returns the first such place, or
// nothing. Syntax is left to the parser.
std::optional<JsonFault> FindJsonLimitBreach(std::string_view text);

}  // namespace eng
