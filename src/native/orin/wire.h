#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The stand-in's own small Verdex writer and reader, written apart from the game's codec so
// that the two check each other: big-endian integers, int32-counted texts and byte runs.
namespace orin_standin {

class WireWriter {
 public:
  WireWriter& Int32(std::int32_t value);
  WireWriter& UInt32(std::uint32_t value);
  WireWriter& Int64(std::int64_t value);
  // The byte count then the bytes; none is the count 0.
  WireWriter& Text(std::optional<std::string_view> text);
  WireWriter& Bytes(std::span<const std::uint8_t> bytes);
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  void Big(std::uint64_t value, int width);
  std::vector<std::uint8_t> bytes_;
};

// Reads fields in order. At the end of the bytes a field reads as its default (0, false or
// none); a field that starts inside but does not fit, or a count beyond what remains, makes
// the reader fail, after which every read gives the default.
class WireReader {
 public:
  explicit WireReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool Bool();
  std::int32_t Int32();
  std::int64_t Int64();
  std::optional<std::string> Text();
  bool failed() const { return failed_; }
  std::size_t remaining() const { return bytes_.size() - position_; }

 private:
  bool Take(std::size_t width, std::uint64_t& value);
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
  bool failed_ = false;
};

}  // namespace orin_standin
