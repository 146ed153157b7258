#pragma once
#include <string>
#include <string_view>

namespace eng {

// Code points of UTF-8 text; a malformed sequence becomes U+FFFD so a bad byte never hides the
// rest of the text.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace eng
