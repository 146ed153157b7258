#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// Code-point editing of well-formed UTF-8 (IsValidUtf8 in storage/text_safety.h checks it).
// Removes up to `count` code points from the end.
void EraseLastCodePoints(std::string& text, size_t count);
// The first `limit` code points.
std::string FirstCodePoints(std::string_view text, size_t limit);
// Drops C0 control characters and DEL (line breaks, tabs), which a one-line field never holds.
std::string WithoutControlCharacters(std::string_view text);

}  // namespace eng
