#include <gtest/gtest.h>

#include <map>
#include <random>

#include "platform/physics/pair_table.h"

namespace eng::physics {
namespace {

// Long runs of adds, replacements and removals over a small key space, so probe runs collide,
// wrap around the table's end and are shifted back again, checked against a plain map.
TEST(PairTable, AgreesWithAPlainMapThroughGrowthAndRemovals) {
  PairTable table;
  std::map<uint64_t, uint32_t> expected;
  std::mt19937 random(7);
  for (int step = 0; step < 200000; ++step) {
    // Keys shaped like pairs of slot numbers.
    uint64_t key = uint64_t{random() % 40} << 32 | (random() % 40);
    if (random() % 3 == 0) {
      table.Erase(key);
      expected.erase(key);
    } else {
      auto value = static_cast<uint32_t>(random() % 1000);
      table.Put(key, value);
      expected[key] = value;
    }
    if (step % 997 == 0) {
      ASSERT_EQ(table.size(), expected.size()) << "step " << step;
      for (uint64_t a = 0; a < 40; ++a)
        for (uint64_t b = 0; b < 40; ++b) {
          auto found = expected.find(a << 32 | b);
          ASSERT_EQ(table.Find(a << 32 | b), found == expected.end() ? PairTable::kAbsent : found->second);
        }
    }
  }
}

}  // namespace
}  // namespace eng::physics
