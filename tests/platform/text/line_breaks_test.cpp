/*
 * Checks where a wrapped line may begin. StartsOf turns the per-character flags of
 * LineStartOpportunities into a list of indices, which each table row compares with its expected
 * starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/line_breaks.h"

namespace eng {
namespace {

struct BreakCase {
  const char* name;
  std::u32string text;
  std::vector<size_t> lineStarts;  // where a wrapped line may begin
};

std::vector<size_t> StartsOf(const std::u32string& text) {
  std::vector<bool> can = LineStartOpportunities(text);
  std::vector<size_t> starts;
  for (size_t i = 0; i < can.size(); ++i)
    if (can[i]) starts.push_back(i);
  return starts;
}

TEST(LineBreaks, OpportunitiesFollowEachScriptsRules) {
  // Index 0 is not listed in any row. In "tap  the water" both spaces stay with "tap", so the next
  // starts are 5 and 9; in "水面。涟漪！" indices 2 and 5 are punctuation and are left out.
  const BreakCase cases[] = {
      {"words break after spaces", U"tap  the water", {5, 9}},
      {"no break inside a word", U"ripple", {}},
      {"ideographs break anywhere", U"水面涟漪", {1, 2, 3}},
      {"closing punctuation never starts a line", U"水面。涟漪！", {1, 3, 4}},
      {"opening punctuation never ends a line", U"点「开始」", {1, 3}},
      {"kana, the long mark and small kana stay with what they follow", U"ステージっ", {1, 3}},
      {"ideographic space", U"第一关　完成", {1, 2, 4, 5}},
      {"Latin beside ideographs", U"第3关", {1, 2}},
  };
  for (const BreakCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StartsOf(c.text), c.lineStarts);
  }
}

}  // namespace
}  // namespace eng
