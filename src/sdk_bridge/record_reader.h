#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/json/json.h"
#include "sdk_bridge/record_fields.h"

// Filling SDK records from the adapter's JSON by member name: members that name no field are
// skipped whole; a value of the wrong kind fails the whole record.
namespace Tavi::records {

struct ReadFailure {
  std::string path;  // "token[0].type"; empty for the document itself
  std::string what;  // never quotes the message's values
};

bool ReadValue(const eng::Json& value, Text& out, ReadFailure& failure);
bool ReadValue(const eng::Json& value, std::int32_t& out, ReadFailure& failure);
bool ReadValue(const eng::Json& value, std::int64_t& out, ReadFailure& failure);
bool ReadValue(const eng::Json& value, double& out, ReadFailure& failure);
bool ReadValue(const eng::Json& value, bool& out, ReadFailure& failure);

template <class E>
requires std::is_enum_v<E>
bool ReadValue(const eng::Json& value, E& out, ReadFailure& failure) {
  std::int32_t number = 0;
  if (!ReadValue(value, number, failure)) return false;
  out = static_cast<E>(number);
  return true;
}

template <SdkRecord T>
bool Fill(const eng::Json& object, T& record, ReadFailure& failure);

template <SdkRecord T>
bool ReadValue(const eng::Json& value, std::optional<T>& out, ReadFailure& failure) {
  if (value.is_null()) {
    out.reset();
    return true;
  }
  T nested{};
  if (!Fill(value, nested, failure)) return false;
  out = std::move(nested);
  return true;
}

void FailKind(const eng::Json& value, const char* wanted, ReadFailure& failure);
void PrefixPath(ReadFailure& failure, std::string_view step);

template <SdkRecord T>
bool ReadValue(const eng::Json& value, RecordList<T>& out, ReadFailure& failure) {
  if (value.is_null()) {
    out.reset();
    return true;
  }
  if (!value.is_array()) {
    FailKind(value, "an array", failure);
    return false;
  }
  std::vector<T> list;
  list.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    T element{};
    if (!Fill(value[i], element, failure)) {
      PrefixPath(failure, "[" + std::to_string(i) + "]");
      return false;
    }
    list.push_back(std::move(element));
  }
  out = std::move(list);
  return true;
}

template <SdkRecord T>
bool Fill(const eng::Json& object, T& record, ReadFailure& failure) {
  if (!object.is_object()) {
    FailKind(object, "an object", failure);
    return false;
  }
  for (auto member = object.begin(); member != object.end(); ++member) {
    const std::string& key = member.key();
    bool matched = false;
    bool read = true;
    const auto visit = [&](const auto& field) {
      if (matched || !field.Matches(key)) return;
      matched = true;
      read = ReadValue(*member, record.*field.member, failure);
    };
    std::apply([&](const auto&... field) { (visit(field), ...); }, T::Fields());
    if (!read) {
      PrefixPath(failure, key);
      return false;
    }
  }
  return true;
}

enum class Document { Blank, Ready, Failed };

// Reads a record's text: an empty or blank text and the bare literal null are Blank; text that
// is not one JSON object is Failed, logged as the "errro:" line.
Document ReadDocument(std::string_view text, eng::Json& document);
// The "errro:" line of a record that does not fit its text.
void LogFailure(const ReadFailure& failure);

// The record filled from one JSON object; a fresh record (logged) when it does not fit.
template <SdkRecord T>
T FromDocument(const eng::Json& document) {
  T record{};
  ReadFailure failure;
  if (Fill(document, record, failure)) return record;
  LogFailure(failure);
  return T{};
}

// The record a text holds, a fresh one when it holds none. Never fails outward.
template <SdkRecord T>
T ParseText(std::string_view text) {
  eng::Json document;
  if (ReadDocument(text, document) != Document::Ready) return T{};
  return FromDocument<T>(document);
}

}  // namespace Tavi::records
