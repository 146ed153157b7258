/*
 * Edits UTF-8 by its bytes: a byte of the form 10xxxxxx continues a code point, and any other byte
 * starts one.
 */
#include "platform/ui/utf8.h"

namespace eng {
namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

void EraseLastCodePoints(std::string& text, size_t count) {
  for (; count > 0 && !text.empty(); --count) {
    // Walks back from the last byte to its lead byte: for "aé" (61 C3 A9) end goes from 2 to 1,
    // and both bytes of the é are erased.
    size_t end = text.size() - 1;
    while (end > 0 && IsContinuation(static_cast<unsigned char>(text[end]))) --end;
    text.erase(end);
  }
}

std::string FirstCodePoints(std::string_view text, size_t limit) {
  size_t n = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsContinuation(static_cast<unsigned char>(text[i]))) continue;
    // This byte starts the code point after the last one wanted, so the cut never splits a
    // character.
    if (n == limit) return std::string(text.substr(0, i));
    ++n;
  }
  return std::string(text);
}

std::string WithoutControlCharacters(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u != 0x7F) out.push_back(c);
  }
  return out;
}

}  // namespace eng
