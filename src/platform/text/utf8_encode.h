#pragma once
#include <string>
#include <string_view>

namespace eng {

// UTF-8 of code points; a value that is no code point (a surrogate, past U+10FFFF) becomes
// U+FFFD.
std::string EncodeUtf8(std::u32string_view text);

}  // namespace eng
