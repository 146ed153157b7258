/*
 * Turns a byte offset into a line and column by counting the newlines before it, then joins that
 * place and the shortened reason into one message.
 */
#include "platform/json/json_error_line.h"

#include <algorithm>

#include "platform/storage/text_safety.h"

namespace eng {
namespace {

// Parser messages quote the text near the fault, which may be long or binary.
constexpr std::size_t kMaxWhatLength = 160;

}  // namespace

TextPosition PositionOf(std::string_view text, std::size_t offset) {
  // An offset past the end counts as the end of the text.
  offset = std::min(offset, text.size());
  std::size_t line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  return {line, offset - lineStart + 1};
}

std::string TextPlace(std::string_view text, std::size_t offset) {
  const TextPosition at = PositionOf(text, offset);
  return "line " + std::to_string(at.line) + ", column " + std::to_string(at.column);
}

std::string JsonErrorLine(std::string_view text, std::size_t offset, std::string_view what) {
  return "JSON parse error at " + TextPlace(text, offset) + ": " + PrintableForLog(what, kMaxWhatLength);
}

}  // namespace eng
