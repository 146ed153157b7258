/*
 * Decodes the fields that need more than a plain scalar read. Byte arrays and texts go through
 * Counted, which reads an int32 count and slices that many bytes; ReadCount leaves the elements to
 * its caller.
 */
#include "service_client/verdex_reader.h"

#include "service_client/utf8_text.h"

namespace Orin {

bool VerdexBufferReader::Read(bool& field) {
  if (AtEnd()) {
    field = false;
    return true;
  }
  std::uint8_t byte = 0;
  if (!Scalar(byte)) return false;
  field = byte != 0;
  return true;
}

bool VerdexBufferReader::Counted(std::optional<std::span<const std::uint8_t>>& bytes) {
  bytes.reset();
  if (AtEnd()) return true;
  std::int32_t count = 0;
  if (!Scalar(count)) return false;
  // Tested before the cast, where a negative count would turn huge.
  if (count <= 0) return true;
  const std::size_t size = static_cast<std::size_t>(count);
  // The count is already consumed on failure: in a 6-byte buffer, a count of 5 with 2 bytes left
  // fails at position 4.
  if (size > Remaining()) return false;
  bytes = buffer_.subspan(position_, size);
  position_ += size;
  return true;
}

bool VerdexBufferReader::Read(std::optional<Bytes>& field) {
  std::optional<std::span<const std::uint8_t>> bytes;
  if (!Counted(bytes)) return false;
  if (bytes) field = Bytes(bytes->begin(), bytes->end());
  return true;
}

bool VerdexBufferReader::Read(Text& field) {
  std::optional<std::span<const std::uint8_t>> bytes;
  if (!Counted(bytes)) return false;
  if (bytes) field = DecodeUtf8(*bytes);
  return true;
}

bool VerdexBufferReader::ReadCount(std::int32_t& count) {
  count = 0;
  if (!Scalar(count)) return false;
  return count <= 0 || static_cast<std::size_t>(count) <= Remaining();
}

}  // namespace Orin
