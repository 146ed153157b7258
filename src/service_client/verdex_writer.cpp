/*
 * Appends count-prefixed byte arrays and texts to a growing buffer, checking sizes before the
 * first byte is written.
 */
#include "service_client/verdex_writer.h"

#include <limits>

namespace Orin {

void VerdexBufferWriter::Reserve(std::size_t n) {
  // With 126 of 128 bytes used, an int32 needs 4 but finds 2, so the capacity becomes (128 + 4) *
  // 2 = 264.
  if (capacity_ - stream_.size() < n) {
    capacity_ = (capacity_ + n) * 2;
    stream_.reserve(capacity_);
  }
}

bool VerdexBufferWriter::Write(const std::optional<Bytes>& bytes, std::int32_t length) {
  if (!bytes) return Write(std::int32_t{0});
  if (length < -1 || (length >= 0 && static_cast<std::size_t>(length) > bytes->size())) return false;
  if (length == -1) {
    // The count on the wire is an int32, so a larger array is refused rather than written with a
    // wrapped count.
    if (bytes->size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) return false;
    length = static_cast<std::int32_t>(bytes->size());
  }
  Write(length);
  stream_.insert(stream_.end(), bytes->begin(), bytes->begin() + length);
  return true;
}

bool VerdexBufferWriter::Write(const Text& text) {
  const std::optional<Bytes> bytes = ByteConverter::String2Bytes(text);
  const std::size_t size = bytes ? bytes->size() : 0;
  if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) return false;
  Reserve(4 + size);
  Write(static_cast<std::int32_t>(size));
  if (size) stream_.insert(stream_.end(), bytes->begin(), bytes->end());
  return true;
}

}  // namespace Orin
