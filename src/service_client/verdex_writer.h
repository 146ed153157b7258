#pragma once
#include <cstdint>
#include <optional>

#include "service_client/byte_converter.h"
#include "service_client/verdex_types.h"

namespace Orin {

// Writes one record's fields, one after another, big-endian, with no tags or lengths. Every
// write appends at the end. Writes that can fail return false; the others return true so a
// record can chain its fields with &&.
class VerdexBufferWriter {
 public:
  VerdexBufferWriter() { stream_.reserve(capacity_); }

  bool Write(bool value) { return Scalar(static_cast<std::uint8_t>(value ? 1 : 0)); }
  bool Write(std::uint8_t value) { return Scalar(value); }
  bool Write(std::int16_t value) { return Scalar(value); }
  bool Write(std::uint16_t value) { return Scalar(value); }
  bool Write(std::int32_t value) { return Scalar(value); }
  bool Write(std::uint32_t value) { return Scalar(value); }
  bool Write(std::int64_t value) { return Scalar(value); }
  bool Write(std::uint64_t value) { return Scalar(value); }
  // A pointer would quietly become a bool.
  bool Write(const char*) = delete;

  // The count, then the first `length` bytes; -1 means the whole array. An absent array is the
  // count 0. A length beyond the array, or below -1, fails and appends nothing.
  bool Write(const std::optional<Bytes>& bytes, std::int32_t length);
  // The UTF-8 byte count, then the bytes; absent and empty texts are the count 0.
  bool Write(const Text& text);

  // A copy of the bytes written so far.
  Bytes GetBufferData() const { return stream_; }

 private:
  // Room for `n` more bytes: grows the capacity to (capacity + n) * 2 when short.
  void Reserve(std::size_t n);
  template <class T>
  bool Scalar(T value) {
    Reserve(sizeof(T));
    const T wire = ByteConverter::ReverseEndian(value);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&wire);
    stream_.insert(stream_.end(), bytes, bytes + sizeof(T));
    return true;
  }

  std::size_t capacity_ = 128;
  Bytes stream_;
};

}  // namespace Orin
