#pragma once
#include <string>
#include <string_view>

namespace eng {

// Outside text made safe for one log line: control bytes become \xNN, long texts are cut.
std::string PrintableForLog(std::string_view text);

// True when the bytes are well-formed UTF-8 (no overlongs, no surrogates, nothing past U+10FFFF).
bool IsValidUtf8(std::string_view text);

}  // namespace eng
