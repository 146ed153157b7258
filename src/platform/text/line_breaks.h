#pragma once
#include <string_view>
#include <vector>

namespace eng {

// Where a wrapped line may begin, for the game's four languages: after spaces, and between
// the characters of wide scripts (Chinese, Japanese kana, full-width forms), except before
// closing punctuation and after opening punctuation, so "。" never starts a line and "「"
// never ends one. Entry i is true when a line may start at code point i (entry 0 is false).
std::vector<bool> LineStartOpportunities(std::u32string_view text);

// Spaces that a wrapped line drops at its end: the ASCII and the ideographic space.
bool IsBreakSpace(char32_t c);

}  // namespace eng
