#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// One log-safe line for a fault in a JSON text: "JSON parse error at line 2, column 5: <what>".
// `offset` is the byte of the fault (the end of the text is allowed); `what` is cut short and
// made printable (PrintableForLog).
std::string JsonErrorLine(std::string_view text, std::size_t offset, std::string_view what);

}  // namespace eng
