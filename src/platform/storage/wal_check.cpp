#include "platform/storage/wal_check.h"

#include <cstdint>
#include <string_view>

#include "platform/storage/file_read.h"

namespace eng {
namespace {

constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kFrameHeaderSize = 24;
constexpr std::uint32_t kMagicLittle = 0x377f0682;
constexpr std::uint32_t kMagicBig = 0x377f0683;
constexpr std::uint32_t kVersion = 3007000;

std::uint32_t BigEndianAt(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::uint32_t LittleEndianAt(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 4; i > 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i - 1]);
  return value;
}

struct Checksum {
  std::uint32_t s0 = 0, s1 = 0;
  bool operator==(const Checksum&) const = default;
};

// The journal's running checksum over `bytes` (a multiple of 8 long), words in the journal's
// own byte order.
Checksum Continue(Checksum sum, std::string_view bytes, bool bigEndian) {
  for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
    const std::uint32_t x0 = bigEndian ? BigEndianAt(bytes, at) : LittleEndianAt(bytes, at);
    const std::uint32_t x1 = bigEndian ? BigEndianAt(bytes, at + 4) : LittleEndianAt(bytes, at + 4);
    sum.s0 += x0 + sum.s1;
    sum.s1 += x1 + sum.s0;
  }
  return sum;
}

Checksum StoredAt(std::string_view bytes, std::size_t at) { return {BigEndianAt(bytes, at), BigEndianAt(bytes, at + 4)}; }

}  // namespace

std::optional<std::string> FindJournalDamage(const std::filesystem::path& journal) {
  std::error_code missing;
  if (!std::filesystem::exists(journal, missing)) return std::nullopt;
  const auto read = ReadWholeFile(journal);
  if (!read) return "its journal cannot be read";
  const std::string_view bytes = *read;
  if (bytes.empty()) return std::nullopt;
  if (bytes.size() < kHeaderSize) return "its journal is cut short";
  const std::uint32_t magic = BigEndianAt(bytes, 0);
  const std::uint32_t pageSize = BigEndianAt(bytes, 8);
  const bool pageSizeFits = pageSize >= 512 && pageSize <= 65536 && (pageSize & (pageSize - 1)) == 0;
  if ((magic != kMagicLittle && magic != kMagicBig) || BigEndianAt(bytes, 4) != kVersion || !pageSizeFits)
    return "its journal header is damaged";
  const bool bigEndian = magic == kMagicBig;
  if (Continue({}, bytes.substr(0, 24), bigEndian) != StoredAt(bytes, 24)) return "its journal header is damaged";

  // A frame belongs to this generation when it carries the header's salts; each checks with the
  // checksum the frame before it stored. A broken frame with a sound frame of this generation
  // after it was once whole: it has been damaged since.
  const std::size_t frameSize = kFrameHeaderSize + pageSize;
  const std::uint32_t salt1 = BigEndianAt(bytes, 16), salt2 = BigEndianAt(bytes, 20);
  Checksum previous = StoredAt(bytes, 24);
  std::size_t broken = 0;  // frame number + 1 of the first broken frame
  std::size_t number = 1;
  for (std::size_t at = kHeaderSize; at + frameSize <= bytes.size(); at += frameSize, ++number) {
    const bool ours = BigEndianAt(bytes, at + 8) == salt1 && BigEndianAt(bytes, at + 12) == salt2;
    Checksum sum = Continue(previous, bytes.substr(at, 8), bigEndian);
    sum = Continue(sum, bytes.substr(at + kFrameHeaderSize, pageSize), bigEndian);
    const bool sound = ours && sum == StoredAt(bytes, at + 16);
    if (sound && broken != 0) return "its journal frame " + std::to_string(broken) + " is damaged";
    if (!sound && broken == 0) broken = number;
    previous = StoredAt(bytes, at + 16);
  }
  return std::nullopt;
}

}  // namespace eng
