#pragma once
#include <string_view>

namespace fuzz {

// A broken invariant stops the fuzzer with the input that broke it.
inline void Require(bool holds) {
  if (!holds) __builtin_trap();
}

// A refusal is logged as one line: something is said, and no control byte (a line break or a
// terminal escape from a member name, say) can split it or forge a second line.
inline bool IsOneLogLine(std::string_view error) {
  if (error.empty()) return false;
  for (const char c : error) {
    if (static_cast<unsigned char>(c) < 0x20) return false;
  }
  return true;
}

}  // namespace fuzz
