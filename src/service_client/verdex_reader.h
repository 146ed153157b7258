#pragma once
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>

#include "service_client/byte_converter.h"
#include "service_client/verdex_types.h"

namespace Orin {

// Reads one record's fields from a borrowed buffer, which the caller keeps alive. Each read
// starts at `position` and moves past what it took. Running out of bytes is not a failure:
// a read that starts at or past the end reads nothing, leaves its field alone (a bool becomes
// false) and returns true. A read that starts inside the buffer but needs more bytes than
// remain fails (false).
class VerdexBufferReader {
 public:
  VerdexBufferReader() = default;  // no buffer: every read is at the end
  explicit VerdexBufferReader(std::span<const std::uint8_t> buffer) : buffer_(buffer), hasBuffer_(true) {}

  bool Read(bool& field);
  bool Read(std::uint8_t& field) { return Scalar(field); }
  bool Read(std::int16_t& field) { return Scalar(field); }
  bool Read(std::uint16_t& field) { return Scalar(field); }
  bool Read(std::int32_t& field) { return Scalar(field); }
  bool Read(std::uint32_t& field) { return Scalar(field); }
  bool Read(std::int64_t& field) { return Scalar(field); }
  bool Read(std::uint64_t& field) { return Scalar(field); }
  // A count and that many bytes. A count of 0 or less keeps the field and takes only the
  // count; a count beyond the bytes that remain fails.
  bool Read(std::optional<Bytes>& field);
  // As a byte array, decoded as UTF-8 (bad bytes become U+FFFD).
  bool Read(Text& field);

  // The int32 count of a list or map. At the end of the buffer it is 0. A count beyond the
  // bytes that remain fails: every element takes at least one byte, so four bytes can never
  // ask for millions of elements.
  bool ReadCount(std::int32_t& count);

  bool AtEnd() const { return !hasBuffer_ || position_ >= buffer_.size(); }
  std::size_t Remaining() const { return AtEnd() ? 0 : buffer_.size() - position_; }
  std::size_t Position() const { return position_; }

 private:
  template <class T>
  bool Scalar(T& field) {
    if (AtEnd()) return true;
    if (Remaining() < sizeof(T)) return false;
    T wire;
    std::memcpy(&wire, buffer_.data() + position_, sizeof(T));
    field = ByteConverter::ReverseEndian(wire);
    position_ += sizeof(T);
    return true;
  }
  // The counted bytes at the position, consumed; an empty span for a count of 0 or less.
  bool Counted(std::optional<std::span<const std::uint8_t>>& bytes);

  std::span<const std::uint8_t> buffer_;
  bool hasBuffer_ = false;
  std::size_t position_ = 0;
};

}  // namespace Orin
