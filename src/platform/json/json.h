#pragma once
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/indexed_members.h"

namespace eng {

// Objects keep their members in document order, so members can be read by position too, and
// find a member by name through an index, so large objects parse in linear time.
using Json = nlohmann::basic_json<IndexedMembers>;

// Deeper nesting is refused: copying and writing a value recurse once per level.
inline constexpr int kMaxJsonDepth = 256;

// The place (byte offset) and reason of a refusal, for callers that read part of a larger text.
struct JsonFault {
  std::size_t offset = 0;
  std::string what;
};

// Where each value of a parsed document starts in its text, for messages about a value that
// parsed but is wrong.
class JsonPlaces {
 public:
  // "line 3, column 7" where `value`, a value of `document`, starts; "" for any other value.
  // Valid while the document holds what was parsed (moving it is fine).
  std::string Of(const Json& document, const Json& value) const;
  // The same for a reader's path such as "layers[0].states[2].length" ("[i]" counts members
  // of an object too); a path that leads nowhere names the last value it reached.
  std::string AtPath(const Json& document, std::string_view path) const;
  // For a text that is part of a larger one: where its first byte stands in that one.
  void StartAt(std::size_t line, std::size_t column);

 private:
  friend class JsonDomBuilder;
  friend bool ParseJson(std::string_view, Json&, JsonFault&, JsonPlaces*);
  std::vector<std::uint32_t> valueStarts_;  // byte offset of every value, in document order
  std::vector<std::uint32_t> lineStarts_;   // byte offset of every line
  std::size_t firstLine_ = 1, firstColumn_ = 1;
};

// Parses one complete JSON text. Never throws. On failure returns false, leaves `out`
// untouched and puts one line naming the line and column into `error`; the caller logs it.
// Refused besides syntax errors: trailing text, NaN / Infinity, comments, invalid UTF-8,
// numbers beyond the 64-bit float range, nesting deeper than kMaxJsonDepth and a member name
// used twice in one object. With `places` given, it learns where every value starts.
bool ParseJson(std::string_view text, Json& out, std::string& error, JsonPlaces* places = nullptr);
// The same with the refusal's parts: JsonErrorLine(text, fault.offset, fault.what) is `error`.
bool ParseJson(std::string_view text, Json& out, JsonFault& fault, JsonPlaces* places = nullptr);

}  // namespace eng
