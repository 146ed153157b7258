#include "platform/json/json.h"

#include "platform/json/json_error_line.h"
#include "platform/json/json_precheck.h"

namespace eng {
namespace {

// The parser's message without its tag and its own position:
// "[json.exception.parse_error.101] parse error at line 1, column 7: what" -> "what".
std::string_view WhatOf(std::string_view message) {
  const std::size_t tagEnd = message.find("] ");
  if (!message.empty() && message.front() == '[' && tagEnd != std::string_view::npos) {
    message.remove_prefix(tagEnd + 2);
  }
  const std::size_t column = message.find("column ");
  if (column == std::string_view::npos) return message;
  const std::size_t colon = message.find(": ", column);
  return colon == std::string_view::npos ? message : message.substr(colon + 2);
}

}  // namespace

bool ParseJson(std::string_view text, Json& out, std::string& error) {
  // The parser stops at a NUL byte as at the end of input, which would let trailing text in.
  if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
    error = JsonErrorLine(text, nul, "a NUL byte is not allowed in JSON text");
    return false;
  }
  if (auto breach = FindJsonLimitBreach(text)) {
    error = std::move(*breach);
    return false;
  }
  try {
    Json parsed = Json::parse(text.begin(), text.end());
    out = std::move(parsed);
    error.clear();
    return true;
  } catch (const nlohmann::json::parse_error& e) {
    // `byte` counts the characters read, the faulty one included.
    error = JsonErrorLine(text, e.byte == 0 ? 0 : e.byte - 1, WhatOf(e.what()));
  } catch (const nlohmann::json::exception& e) {
    // Other parser refusals carry no position; the limit check above places the known ones.
    error = JsonErrorLine(text, text.size(), WhatOf(e.what()));
  }
  return false;
}

}  // namespace eng
