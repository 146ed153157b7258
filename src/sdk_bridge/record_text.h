#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "sdk_bridge/record_fields.h"

// The text form of SDK records, for log lines: one "name:value" line per field in declaration
// order; none writes nothing after the colon; truth values "True" or "False". Secrets never
// appear: MaskedSecret stands in for them.
namespace Tavi::records {

void AppendLine(std::string& out, std::string_view name, const Text& value);
void AppendLine(std::string& out, std::string_view name, std::int32_t value);
void AppendLine(std::string& out, std::string_view name, std::int64_t value);
void AppendLine(std::string& out, std::string_view name, double value);
void AppendLine(std::string& out, std::string_view name, bool value);

template <class E>
requires std::is_enum_v<E>
void AppendLine(std::string& out, std::string_view name, E value) {
  AppendLine(out, name, static_cast<std::int32_t>(value));
}

// A list contributes each element's text followed by a line feed.
template <SdkRecord T>
void AppendLine(std::string& out, std::string_view, const RecordList<T>& list) {
  if (!list) return;
  for (const T& element : *list) out += element.ToString() + "\n";
}

// A nested record: its name, ":", its text and a line feed.
template <SdkRecord T>
void AppendLine(std::string& out, std::string_view name, const std::optional<T>& nested) {
  out.append(name).append(":");
  if (nested) out += nested->ToString();
  out += "\n";
}

// Every field of the record by the rules above.
template <SdkRecord T>
std::string FieldsText(const T& record) {
  std::string out;
  std::apply([&](const auto&... field) { (AppendLine(out, field.name, record.*field.member), ...); }, T::Fields());
  return out;
}

// What a text form shows for a secret: nothing for none or "", a placeholder otherwise.
Text MaskedSecret(const Text& secret);
// Keys of extra pairs whose values are secrets (tokens and keys).
bool IsSecretKey(std::string_view key);

}  // namespace Tavi::records
