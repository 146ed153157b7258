#pragma once
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "service_client/text_map.h"
#include "service_client/verdex_buffer_base.h"

// The generic write and read: fields of record, text and enumeration kinds, and the lists and
// maps that hold them. A kind not handled here does not compile.
namespace Orin {

template <class T>
concept VerdexRecord = std::derived_from<T, VerdexBufferBase>;
template <class T>
concept VerdexEnum = std::is_enum_v<T> && std::same_as<std::underlying_type_t<T>, std::int32_t>;
template <class T>
concept VerdexElement = VerdexRecord<T> || VerdexEnum<T> || std::same_as<T, std::string>;

// Default instances for decoding: the type's constructor defaults (an empty text, a record
// with its defaults).
struct BasicClassTypeUtil {
  template <class T>
  static T CreateObject() {
    return T();
  }
  template <class List>
  static typename List::value_type CreateListItem() {
    return CreateObject<typename List::value_type>();
  }
};

template <VerdexElement T>
bool WriteValue(VerdexBufferWriter& writer, const T& value) {
  if constexpr (VerdexRecord<T>) {
    return value.Encode(&writer);
  } else if constexpr (VerdexEnum<T>) {
    return writer.Write(static_cast<std::int32_t>(value));
  } else {
    return writer.Write(Text(value));
  }
}

// A nested record that is absent contributes nothing.
template <VerdexRecord T>
bool WriteValue(VerdexBufferWriter& writer, const std::optional<T>& record) {
  return !record || record->Encode(&writer);
}

template <VerdexElement T>
bool WriteList(VerdexBufferWriter& writer, const std::vector<T>& list) {
  if (list.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) return false;
  writer.Write(static_cast<std::int32_t>(list.size()));
  for (const T& element : list)
    if (!WriteValue(writer, element)) return false;
  return true;
}

bool WriteMap(VerdexBufferWriter& writer, const TextMap& map);

// A nested record is decoded in place; a failure inside it ends only its own decoding, and the
// outer record goes on from the position reached.
template <VerdexRecord T>
bool ReadValue(VerdexBufferReader& reader, T& record) {
  record.Decode(&reader);
  return true;
}
// An absent nested record first receives a new one.
template <VerdexRecord T>
bool ReadValue(VerdexBufferReader& reader, std::optional<T>& record) {
  if (!record) record = BasicClassTypeUtil::CreateObject<T>();
  return ReadValue(reader, *record);
}
// At the end of the buffer an enumeration field becomes the member numbered 0.
template <VerdexEnum T>
bool ReadValue(VerdexBufferReader& reader, T& field) {
  std::int32_t number = 0;
  if (!reader.Read(number)) return false;
  field = static_cast<T>(number);
  return true;
}
bool ReadValue(VerdexBufferReader& reader, std::string& text);

template <VerdexElement T>
bool ReadList(VerdexBufferReader& reader, std::vector<T>& list) {
  std::int32_t count = 0;
  if (!reader.ReadCount(count)) return false;
  list.clear();
  for (std::int32_t i = 0; i < count; ++i) {
    T element = BasicClassTypeUtil::CreateListItem<std::vector<T>>();
    if (!ReadValue(reader, element)) return false;
    list.push_back(std::move(element));
  }
  return true;
}

// A count of 0 or less keeps the map as it was; otherwise it is replaced by the entries read.
// A repeated key fails.
bool ReadMap(VerdexBufferReader& reader, TextMap& map);

}  // namespace Orin
