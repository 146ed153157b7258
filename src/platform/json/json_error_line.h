#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

struct TextPosition {
  std::size_t line = 1, column = 1;
};

// The line and column of a byte of a text (the end of the text is allowed); columns count bytes.
TextPosition PositionOf(std::string_view text, std::size_t offset);
// The same as "line 2, column 5".
std::string TextPlace(std::string_view text, std::size_t offset);

// One log-safe line for a fault in a JSON text: "JSON parse error at line 2, column 5: <what>".
// `what` is cut short and made printable (PrintableForLog).
std::string JsonErrorLine(std::string_view text, std::size_t offset, std::string_view what);

}  // namespace eng
