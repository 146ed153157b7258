#include "native/orin/wire.h"

namespace orin_standin {

void WireWriter::Big(std::uint64_t value, int width) {
  for (int shift = (width - 1) * 8; shift >= 0; shift -= 8) bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
}

WireWriter& WireWriter::Int32(std::int32_t value) {
  Big(static_cast<std::uint32_t>(value), 4);
  return *this;
}

WireWriter& WireWriter::UInt32(std::uint32_t value) {
  Big(value, 4);
  return *this;
}

WireWriter& WireWriter::Int64(std::int64_t value) {
  Big(static_cast<std::uint64_t>(value), 8);
  return *this;
}

WireWriter& WireWriter::Text(std::optional<std::string_view> text) {
  const std::string_view value = text.value_or(std::string_view());
  Int32(static_cast<std::int32_t>(value.size()));
  bytes_.insert(bytes_.end(), value.begin(), value.end());
  return *this;
}

WireWriter& WireWriter::Bytes(std::span<const std::uint8_t> bytes) {
  Int32(static_cast<std::int32_t>(bytes.size()));
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  return *this;
}

bool WireReader::Take(std::size_t width, std::uint64_t& value) {
  value = 0;
  if (failed_ || position_ >= bytes_.size()) return false;
  if (bytes_.size() - position_ < width) {
    failed_ = true;
    return false;
  }
  for (std::size_t i = 0; i < width; ++i) value = (value << 8) | bytes_[position_ + i];
  position_ += width;
  return true;
}

bool WireReader::Bool() {
  std::uint64_t value = 0;
  return Take(1, value) && value != 0;
}

std::int32_t WireReader::Int32() {
  std::uint64_t value = 0;
  Take(4, value);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::int64_t WireReader::Int64() {
  std::uint64_t value = 0;
  Take(8, value);
  return static_cast<std::int64_t>(value);
}

std::optional<std::string> WireReader::Text() {
  const std::int32_t count = Int32();
  if (failed_ || count <= 0) return std::nullopt;
  if (static_cast<std::size_t>(count) > bytes_.size() - position_) {
    failed_ = true;
    return std::nullopt;
  }
  std::string text(reinterpret_cast<const char*>(bytes_.data() + position_), static_cast<std::size_t>(count));
  position_ += static_cast<std::size_t>(count);
  return text;
}

}  // namespace orin_standin
