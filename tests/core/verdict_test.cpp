/*
 * Checks the rules that turn recorded hits into a verdict, on plain values and without a world.
 * TimeTolerance gives the width of a hit's window, HitOnTime applies it, and JudgeAttempt combines
 * hit counts, order and the share of hits on time. StarsFor then grades a won attempt and
 * VerdictLogLine writes the result as text.
 */
#include <gtest/gtest.h>

#include "core/time_tolerance.h"
#include "core/verdict.h"

namespace game {

namespace {

struct ToleranceCase {
  int degree;
  float expected;
  float tolerance;
};

TEST(TimeTolerance, FollowsTheDegreeFactorWithItsFloors) {
  // The factor is 0.25 at degree 1, 0.2 at degree 2 and 0.125 at degree 3, with 0.05 added: at
  // degree 3 an expected 1.0 gives 0.175. The comments call the product x. Up to 0.1 it yields
  // 0.15, except that an expected time of 0 yields just 0.05.
  const ToleranceCase cases[] = {
      {1, 1.0f, 0.3f},    // 0.25 x 1 + 0.05
      {1, 0.4f, 0.15f},   // x = 0.1 exactly: the floor
      {1, 0.2f, 0.15f},   // 0 < x < 0.1
      {1, 0.0f, 0.05f},   // the first hit
      {2, 1.0f, 0.25f},
      {3, 1.0f, 0.175f},
      {7, 1.0f, 0.3f},    // any other degree counts as 1
      {0, 2.0f, 0.55f},
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(TimeTolerance(c.degree, c.expected), c.tolerance) << c.degree << " " << c.expected;
}

struct OnTimeCase {
  int degree;
  float expected, recorded;
  bool onTime;
};

TEST(TimeTolerance, WindowBoundsAreInclusive) {
  // At degree 2 an expected 1.0 has a tolerance of 0.25, so 0.75 and 1.25 both count and 0.74 does
  // not. At degree 1 an expected 0.4 allows 0.15, so 0.25 still counts and 0.56 is too late.
  const OnTimeCase cases[] = {
      {2, 1.0f, 0.75f, true},  {2, 1.0f, 1.25f, true},  {2, 1.0f, 0.74f, false},
      {1, 0.0f, 0.05f, true},  {1, 0.0f, -0.05f, true}, {1, 0.0f, 0.051f, false},
      {1, 0.4f, 0.25f, true},  {1, 0.4f, 0.56f, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(HitOnTime(c.degree, c.expected, c.recorded), c.onTime) << c.expected << " vs " << c.recorded;
}

// Times come first, then order numbers, with the expected list before the recorded one in both
// pairs. The lists of a pair share a type, so swapping them would compile without a warning.
HitRecord Node(std::vector<float> expected, std::vector<float> recorded, std::vector<int> expectedOrder,
               std::vector<int> recordedOrder) {
  return HitRecord{std::move(expected), std::move(recorded), std::move(expectedOrder), std::move(recordedOrder)};
}

struct VerdictCase {
  const char* what;
  std::vector<HitRecord> nodes;
  float plays;
  bool won;
  int stars;  // of a won attempt
};

TEST(Verdict, CountsOrderAndRatioDecide) {
  // Counts are compared node by node: one hit too few on one node is not made up by one too many
  // on another. A wrong order loses even with perfect times. Of the ratios, 3/4 wins while 2/3 and
  // 4/6 lose, and an attempt with nothing expected and nothing recorded is lost too.
  const VerdictCase cases[] = {
      {"every hit on the dot", {Node({0, 1}, {0, 1}, {1, 3}, {1, 3}), Node({0.5f}, {0.5f}, {2}, {2})}, 3, true, 3},
      {"one hit more than expected",
       {Node({0, 1}, {0, 1, 1.5f}, {1, 3}, {1, 3, 4}), Node({0.5f}, {0.5f}, {2}, {2})}, 3, false, 0},
      {"totals match but a node got one hit too few and another one too many",
       {Node({0, 1}, {0}, {1, 2}, {1}), Node({0.5f}, {0.5f, 1}, {3}, {2, 3})}, 3, false, 0},
      {"one order number swapped", {Node({0, 1}, {0, 1}, {1, 3}, {1, 2}), Node({0.5f}, {0.5f}, {2}, {3})}, 3, false, 0},
      {"three of four on time", {Node({0, 1, 2, 3}, {0, 1, 2, 5}, {1, 2, 3, 4}, {1, 2, 3, 4})}, 4, true, 1},
      {"two of three on time", {Node({0, 1, 2}, {0, 1, 4}, {1, 2, 3}, {1, 2, 3})}, 3, false, 0},
      {"four of six on time",
       {Node({0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 6, 7}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6})}, 6, false, 0},
      {"no expected plays and no hits", {Node({}, {}, {}, {})}, 0, false, 0},
  };
  for (const auto& c : cases) {
    // The pointers refer to the records inside the case, which outlive the call.
    std::vector<const HitRecord*> nodes;
    for (const auto& n : c.nodes) nodes.push_back(&n);
    const Verdict v = JudgeAttempt(nodes, c.plays, 1);
    EXPECT_EQ(v.won, c.won) << c.what;
    if (c.won) {
      EXPECT_EQ(StarsFor(v.rightCount, c.plays), c.stars) << c.what;
    }
  }
}

// 0.67 lies barely above the 2/3 that loses in the table, so a small change in the limit or in
// rounding would flip this result.
TEST(Verdict, SixtySevenOfAHundredWinsInSinglePrecision) {
  std::vector<float> expected, recorded;
  std::vector<int> order;
  for (int i = 0; i < 100; ++i) {
    expected.push_back(static_cast<float>(i));
    // The tolerance grows with the expected time and is 16.8 for 67 at degree 1, so a miss of a
    // few seconds would still count. Recording 0 puts these hits well outside.
    recorded.push_back(i < 67 ? static_cast<float>(i) : 0.0f);  // late hits far off
    order.push_back(i + 1);
  }
  // The same list serves as expected and recorded order, so the ratio alone decides.
  const HitRecord node{expected, recorded, order, order};
  const Verdict v = JudgeAttempt({&node}, 100, 1);
  EXPECT_FLOAT_EQ(v.rightCount, 67);
  EXPECT_TRUE(v.won);
  EXPECT_EQ(StarsFor(v.rightCount, 100), 1);
}

TEST(Verdict, LogLineJoinsItsPartsWithoutSpaces) {
  // The verdict is filled by hand. The True or False at the end of the line follows orderRight,
  // and the test never sets won.
  Verdict v;
  v.rightCount = 3;
  v.orderRight = true;
  EXPECT_EQ(VerdictLogLine(v, 4), "3--4对率0.75判断True");
  v.rightCount = 2;
  v.orderRight = false;
  EXPECT_EQ(VerdictLogLine(v, 3), "2--3对率0.6666667判断False") << "seven significant digits";
}

}  // namespace

}  // namespace game
