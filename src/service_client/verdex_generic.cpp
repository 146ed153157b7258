/*
 * Moves text maps and plain strings through the reader and writer; a map is an int32 count
 * followed by key and value pairs.
 */
#include "service_client/verdex_generic.h"

namespace Orin {

bool WriteMap(VerdexBufferWriter& writer, const TextMap& map) {
  if (map.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) return false;
  writer.Write(static_cast<std::int32_t>(map.size()));
  for (const auto& [key, value] : map)
    if (!WriteValue(writer, key) || !WriteValue(writer, value)) return false;
  return true;
}

bool ReadValue(VerdexBufferReader& reader, std::string& text) {
  // The reader works on a Text, so the string is moved in and back out, even after a failed read;
  // field must still hold a value then.
  Text field = std::move(text);
  const bool read = reader.Read(field);
  text = std::move(*field);
  return read;
}

bool ReadMap(VerdexBufferReader& reader, TextMap& map) {
  std::int32_t count = 0;
  if (!reader.ReadCount(count)) return false;
  if (count <= 0) return true;
  // Entries gather here first, so a failed read or repeated key leaves the caller's map unchanged.
  TextMap entries;
  for (std::int32_t i = 0; i < count; ++i) {
    std::string key = BasicClassTypeUtil::CreateObject<std::string>();
    std::string value = BasicClassTypeUtil::CreateObject<std::string>();
    if (!ReadValue(reader, key) || !ReadValue(reader, value)) return false;
    if (!entries.Add(std::move(key), std::move(value))) return false;
  }
  map = std::move(entries);
  return true;
}

}  // namespace Orin
