/*
 * Checks, from tables of a previous time, a current time and the expected answer, when two moments
 * count as the same beat, with the second moment on either side of the first.
 */
#include <gtest/gtest.h>

#include "core/same_beat.h"

namespace game {

namespace {

struct BeatCase {
  float previous, current;
  bool same;
};

TEST(SameBeat, UnlimitedNodesShareWithinPointTwo) {
  const BeatCase cases[] = {
      {2.00f, 2.15f, true}, {2.00f, 2.25f, false}, {1.00f, 1.15f, true}, {1.15f, 1.30f, true},
      {2.00f, 1.85f, true}, {2.00f, 2.00f, true},  {2.00f, 1.70f, false},
  };
  for (const auto& c : cases) EXPECT_EQ(SameBeatUnlimited(c.previous, c.current), c.same) << c.previous << " " << c.current;
}

TEST(SameBeat, LayeredWindowIsATenthCappedAtHalf) {
  // The window follows the previous value: at 3 it is 0.3, and at 8 a tenth would be 0.8 but the
  // cap holds it at 0.5.
  const BeatCase cases[] = {
      {3, 3.29f, true}, {3, 3.31f, false}, {3, 2.71f, true}, {3, 2.69f, false},
      {8, 8.49f, true}, {8, 8.51f, false}, {8, 7.51f, true},
  };
  for (const auto& c : cases) EXPECT_EQ(SameBeatLayered(c.previous, c.current), c.same) << c.previous << " " << c.current;
}

}  // namespace

}  // namespace game
