#include "platform/json/json.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/json/json_error_line.h"
#include "platform/json/json_precheck.h"
#include "platform/json/writer.h"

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

// Hands the parser the text one byte at a time and remembers how far it has read, so the
// builder knows where each value ends.
class TrackedChars {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  TrackedChars(const char* at, const char** reached) : at_(at), reached_(reached) {}
  reference operator*() const { return *at_; }
  TrackedChars& operator++() {
    *reached_ = ++at_;
    return *this;
  }
  TrackedChars operator++(int) {
    TrackedChars before = *this;
    ++*this;
    return before;
  }
  bool operator==(const TrackedChars& other) const { return at_ == other.at_; }

 private:
  const char* at_;
  const char** reached_;
};

bool InNumberOrWord(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == 'E' || c == '.' || c == '+' || c == '-';
}

}  // namespace

// Builds the document from the parser's events, refusing a member name met twice in one object.
class JsonDomBuilder {
 public:
  using number_integer_t = Json::number_integer_t;
  using number_unsigned_t = Json::number_unsigned_t;
  using number_float_t = Json::number_float_t;
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;

  JsonDomBuilder(std::string_view text, Json& root, JsonPlaces* places)
      : text_(text), reached_(text.data()), root_(root), places_(places) {}

  const char** Reached() { return &reached_; }
  const JsonFault& Fault() const { return fault_; }

  bool null() { return Value(nullptr, WordStart()); }
  bool boolean(bool value) { return Value(value, WordStart()); }
  bool number_integer(number_integer_t value) { return Value(value, WordStart()); }
  bool number_unsigned(number_unsigned_t value) { return Value(value, WordStart()); }
  bool number_float(number_float_t value, const string_t&) { return Value(value, WordStart()); }
  bool string(string_t& value) { return Value(std::move(value), StringStart()); }
  bool binary(binary_t& value) { return Value(std::move(value), WordStart()); }

  bool start_object(std::size_t) {
    open_.push_back(Value(Json::value_t::object, Offset() - 1));
    return true;
  }
  bool start_array(std::size_t) {
    open_.push_back(Value(Json::value_t::array, Offset() - 1));
    return true;
  }
  bool end_object() {
    open_.pop_back();
    return true;
  }
  bool end_array() {
    open_.pop_back();
    return true;
  }

  bool key(string_t& name) {
    auto& members = open_.back()->get_ref<Json::object_t&>();
    auto [member, added] = members.emplace(std::move(name), nullptr);
    if (!added) {
      fault_ = {StringStart(), "the member " + WriteJson(Json(member->first)) + " appears twice"};
      return false;
    }
    member_ = &member->second;
    return true;
  }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& fault) {
    // `position` counts the characters read, the faulty one included.
    fault_ = {position == 0 ? 0 : position - 1, std::string(WhatOf(fault.what()))};
    return false;
  }

 private:
  std::size_t Offset() const { return static_cast<std::size_t>(reached_ - text_.data()); }

  // A number or literal has just been read, perhaps with one byte beyond it.
  std::size_t WordStart() const {
    std::size_t at = Offset();
    if (at > 0 && !InNumberOrWord(text_[at - 1])) --at;
    while (at > 0 && InNumberOrWord(text_[at - 1])) --at;
    return at;
  }

  // A string has just been read up to its closing quote: its opening quote is the first quote
  // before that which no odd run of backslashes escapes.
  std::size_t StringStart() const {
    std::size_t at = Offset() - 1;
    while (at > 0) {
      --at;
      if (text_[at] != '"') continue;
      std::size_t backslashes = 0;
      while (at > backslashes && text_[at - 1 - backslashes] == '\\') ++backslashes;
      if (backslashes % 2 == 0) return at;
    }
    return at;
  }

  template <class V>
  Json* Value(V&& value, std::size_t start) {
    if (places_) places_->valueStarts_.push_back(static_cast<std::uint32_t>(start));
    if (open_.empty()) {
      root_ = Json(std::forward<V>(value));
      return &root_;
    }
    Json& container = *open_.back();
    if (container.is_array()) {
      auto& elements = container.get_ref<Json::array_t&>();
      elements.emplace_back(std::forward<V>(value));
      return &elements.back();
    }
    *member_ = Json(std::forward<V>(value));
    return member_;
  }

  std::string_view text_;
  const char* reached_;
  Json& root_;
  JsonPlaces* places_;
  std::vector<Json*> open_;  // the objects and arrays being filled, innermost last
  Json* member_ = nullptr;   // the member whose name was just read
  JsonFault fault_;
};

bool ParseJson(std::string_view text, Json& out, std::string& error, JsonPlaces* places) {
  JsonFault fault;
  if (ParseJson(text, out, fault, places)) {
    error.clear();
    return true;
  }
  error = JsonErrorLine(text, fault.offset, fault.what);
  return false;
}

bool ParseJson(std::string_view text, Json& out, JsonFault& fault, JsonPlaces* places) {
  // The parser stops at a NUL byte as at the end of input, which would let trailing text in.
  if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
    fault = {nul, "a NUL byte is not allowed in JSON text"};
    return false;
  }
  if (text.size() >= std::numeric_limits<std::uint32_t>::max()) {
    fault = {0, "the text is too long"};
    return false;
  }
  if (auto breach = FindJsonLimitBreach(text)) {
    fault = std::move(*breach);
    return false;
  }
  JsonPlaces found;
  Json parsed;
  JsonDomBuilder builder(text, parsed, places ? &found : nullptr);
  const TrackedChars first(text.data(), builder.Reached());
  const TrackedChars last(text.data() + text.size(), builder.Reached());
  if (!Json::sax_parse(first, last, &builder)) {
    fault = builder.Fault();
    return false;
  }
  if (places) {
    found.lineStarts_.push_back(0);
    for (std::size_t i = 0; i < text.size(); ++i)
      if (text[i] == '\n') found.lineStarts_.push_back(static_cast<std::uint32_t>(i + 1));
    *places = std::move(found);
  }
  out = std::move(parsed);
  return true;
}

namespace {

// The document-order number of `target` within `value`, counting from `next`.
bool Number(const Json& value, const Json* target, std::size_t& next) {
  if (&value == target) return true;
  ++next;
  if (value.is_object()) {
    for (const auto& member : value.get_ref<const Json::object_t&>())
      if (Number(member.second, target, next)) return true;
  } else if (value.is_array()) {
    for (const Json& element : value.get_ref<const Json::array_t&>())
      if (Number(element, target, next)) return true;
  }
  return false;
}

// The value a reader's path leads to, or the last one reached on the way.
const Json& FollowPath(const Json& document, std::string_view path) {
  const Json* at = &document;
  while (!path.empty()) {
    if (path.front() == '.') path.remove_prefix(1);
    if (!path.empty() && path.front() == '[') {
      const std::size_t close = path.find(']');
      std::size_t index = 0;
      const auto read = std::from_chars(path.data() + 1, path.data() + std::min(close, path.size()), index);
      if (close == std::string_view::npos || read.ec != std::errc{} || !at->is_structured() || index >= at->size())
        return *at;
      at = at->is_array() ? &(*at)[index]
                          : &(at->get_ref<const Json::object_t&>().begin() + static_cast<std::ptrdiff_t>(index))->second;
      path.remove_prefix(close + 1);
      continue;
    }
    const std::size_t end = std::min(path.find_first_of(".["), path.size());
    if (!at->is_object()) return *at;
    const auto member = at->find(path.substr(0, end));
    if (member == at->end()) return *at;
    at = &*member;
    path.remove_prefix(end);
  }
  return *at;
}

}  // namespace

std::string JsonPlaces::Of(const Json& document, const Json& value) const {
  std::size_t number = 0;
  if (!Number(document, &value, number) || number >= valueStarts_.size()) return "";
  const std::uint32_t offset = valueStarts_[number];
  const auto line = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset) - 1;
  const auto lineNumber = static_cast<std::size_t>(line - lineStarts_.begin());
  const std::size_t column = offset - *line + (lineNumber == 0 ? firstColumn_ : 1);
  return "line " + std::to_string(firstLine_ + lineNumber) + ", column " + std::to_string(column);
}

std::string JsonPlaces::AtPath(const Json& document, std::string_view path) const {
  return Of(document, FollowPath(document, path));
}

void JsonPlaces::StartAt(std::size_t line, std::size_t column) {
  firstLine_ = line;
  firstColumn_ = column;
}

}  // namespace eng
