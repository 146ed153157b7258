/*
 * Feeds RandomInt a scripted list of words to pin how a word becomes a number in the range, then
 * reseeds and checks the bounds over a thousand draws.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/random.h"

namespace eng {
namespace {

TEST(RandomTest, IntegersStayInTheHalfOpenRangeAndFollowTheSource) {
  std::vector<uint32_t> words{0, 1, 2, 5, 0xFFFFFFFFu, 7};
  size_t next = 0;
  SetRandomSource([&] { return words[next++ % words.size()]; });
  EXPECT_EQ(RandomInt(3, 6), 3);
  EXPECT_EQ(RandomInt(3, 6), 4);
  EXPECT_EQ(RandomInt(3, 6), 5);
  EXPECT_EQ(RandomInt(3, 6), 5);  // 5 % 3 == 2
  // 2^32 is 3 * 1431655765 + 1, so 0xFFFFFFFF is the one leftover word; 7 % 3 == 1 then gives -3 +
  // 1.
  EXPECT_EQ(RandomInt(-3, 0), -2) << "0xFFFFFFFF is rejected as biased for a span of 3, then 7 is drawn";
  EXPECT_EQ(RandomInt(4, 4), 4);
  SeedRandom(42);
  for (int i = 0; i < 1000; ++i) {
    int v = RandomInt(0, 11);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 11);
  }
}

}  // namespace
}  // namespace eng
