/*
 * Finds a key by walking from its home slot to a match or an empty slot, wrapping at the end. The
 * mask needs a power-of-two size and the walk needs an empty slot to stop at; doubling the table
 * before it gets more than half full keeps both. UINT64_MAX marks an empty slot, so it can't be a
 * key.
 */
#include "platform/physics/pair_table.h"

#include <utility>

namespace eng::physics {

size_t PairTable::Home(uint64_t key) const {
  // Fibonacci hashing spreads the slot numbers packed into a key over the table.
  return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (slots_.size() - 1);
}

uint32_t PairTable::Find(uint64_t key) const {
  for (size_t i = Home(key);; i = (i + 1) & (slots_.size() - 1)) {
    if (slots_[i].key == key) return slots_[i].value;
    if (slots_[i].key == kEmpty) return kAbsent;
  }
}

void PairTable::Put(uint64_t key, uint32_t value) {
  // With 64 slots, the 33rd entry gives 66 > 64 and doubles the table first.
  if (2 * (size_ + 1) > slots_.size()) Grow();
  for (size_t i = Home(key);; i = (i + 1) & (slots_.size() - 1)) {
    if (slots_[i].key == key) {
      slots_[i].value = value;
      return;
    }
    if (slots_[i].key == kEmpty) {
      slots_[i] = {key, value};
      ++size_;
      return;
    }
  }
}

void PairTable::Erase(uint64_t key) {
  const size_t mask = slots_.size() - 1;
  size_t hole = Home(key);
  while (slots_[hole].key != key) {
    if (slots_[hole].key == kEmpty) return;
    hole = (hole + 1) & mask;
  }
  // Pull back every later entry of the run that may sit at the hole.
  for (size_t i = (hole + 1) & mask; slots_[i].key != kEmpty; i = (i + 1) & mask) {
    size_t home = Home(slots_[i].key);
    // Distances wrap round the table. With the hole at 6, an entry at 7 whose home is 5 moves (2
    // >= 1); one whose home is 7 stays (0 < 1), or Find would start past it.
    bool reachesHole = ((i - home) & mask) >= ((i - hole) & mask);
    if (reachesHole) {
      slots_[hole] = slots_[i];
      hole = i;
    }
  }
  slots_[hole] = {};
  --size_;
}

void PairTable::Grow() {
  std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slots_.size() * 2));
  size_ = 0;
  for (const Slot& slot : old)
    if (slot.key != kEmpty) Put(slot.key, slot.value);
}

}  // namespace eng::physics
