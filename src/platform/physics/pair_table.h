#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng::physics {

// Maps a pair key to a small value in constant time: open addressing with linear probing, kept
// at most half full, deletion by backward shift, so no tombstones build up over a session.
class PairTable {
 public:
  static constexpr uint32_t kAbsent = UINT32_MAX;

  uint32_t Find(uint64_t key) const;
  // Adds or replaces.
  void Put(uint64_t key, uint32_t value);
  void Erase(uint64_t key);
  size_t size() const { return size_; }

 private:
  static constexpr uint64_t kEmpty = UINT64_MAX;
  struct Slot {
    uint64_t key = kEmpty;
    uint32_t value = 0;
  };

  size_t Home(uint64_t key) const;
  void Grow();

  std::vector<Slot> slots_ = std::vector<Slot>(64);
  size_t size_ = 0;
};

}  // namespace eng::physics
