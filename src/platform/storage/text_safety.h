#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// The one way outside text (names and values from data files, pasted texts, keys, paths)
// enters a log line. Valid UTF-8 stays as it is; control characters (C0, DEL and C1, the ones
// a terminal takes as escapes or a log reader as a line break) and bytes that are not UTF-8
// become \xNN (\u00NN for a C1 character). A text longer than `maxBytes` is cut before a whole
// character and ends in "...".
std::string PrintableForLog(std::string_view text, std::size_t maxBytes = 120);

// True when the bytes are well-formed UTF-8 (no overlongs, no surrogates, nothing past U+10FFFF).
bool IsValidUtf8(std::string_view text);

}  // namespace eng
