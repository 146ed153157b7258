#pragma once
#include <span>
#include <string>
#include <cstdint>

namespace Orin {

// The bytes as UTF-8 text: every maximal ill-formed subsequence becomes one U+FFFD, so the
// result is always valid UTF-8 (overlong forms, surrogates and values above U+10FFFF included).
std::string DecodeUtf8(std::span<const std::uint8_t> bytes);

}  // namespace Orin
