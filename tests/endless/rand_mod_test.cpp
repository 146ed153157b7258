// The pool generator with a scripted source that answers its draws in order: the draw order,
// the middle pool for small stages, coincident draws, the special rules, and what every stage
// keeps to whatever the engine's source draws.
#include <gtest/gtest.h>

#include <cmath>

#include "core/manager_game.h"
#include "endless/rand_mod.h"
#include "endless/rand_pool.h"
#include "platform/object.h"
#include "platform/sound/audio_source.h"
#include "support/endless_game.h"
#include "support/scripted_draws.h"

namespace game {
namespace {

using endless_test::EndlessGame;
using endless_test::ScriptedDraws;

class RandModTest : public ::testing::Test {
 protected:
  RandModTest() { game.Start(); }
  RandMod& Build(int nodeCount) {
    game.manager().nodeCount = nodeCount;
    game.EnterNew();
    game.run.StepFrames(1);
    return *RandMod::Instance();
  }
  static std::vector<eng::Vec3> Positions(const RandMod& generator) {
    std::vector<eng::Vec3> at;
    for (const eng::ObjectRef& node : generator.randAllNode) at.push_back({node->position().x, node->position().y, 0});
    return at;
  }
  static std::string Clip(const eng::ObjectRef& node) { return node->GetComponent<eng::AudioSource>()->clip.name; }

  EndlessGame game;
};

TEST_F(RandModTest, ThreeNodesRedrawTheRippleInTheMiddleAndTakeTheMiddlePoolInTheDrawOrder) {
  // Special rolls, side left at (-8, 2), the middle redraw (2, -1), then chunks of 2 and 1.
  ScriptedDraws draws({1, 1, 1, 1, -8, 2, 2, -1, 2, 0, 5, 0, 36, 27, 1});
  RandMod& generator = Build(3);
  const std::vector<std::pair<int, int>> order = {{1, 11}, {1, 21}, {1, 33}, {1, 4},  {-10, -3}, {-5, 5},
                                                  {-3, 4}, {-5, 5}, {1, 3},  {0, 30}, {1, 37},   {0, 29},
                                                  {1, 37}, {0, 28}, {1, 37}};
  EXPECT_EQ(draws.asked, order);
  EXPECT_EQ(generator.sides, "left");
  EXPECT_FLOAT_EQ(generator.lumoTrans.x, 2);
  EXPECT_FLOAT_EQ(generator.lumoTrans.y, -1);
  EXPECT_FALSE(generator.GetIsTheSpc());  // all three rolls hit, but 3 nodes are never special
  EXPECT_EQ(Positions(generator), (std::vector<eng::Vec3>{{-6, -4, 0}, {-6, -2, 0}, {4, 4, 0}}));
  ASSERT_EQ(generator.randAllNode.size(), 3u);
  EXPECT_EQ(Clip(generator.randAllNode[0]), "A4");
  EXPECT_EQ(Clip(generator.randAllNode[1]), "G4");
  EXPECT_EQ(Clip(generator.randAllNode[2]), "A2");
}

TEST_F(RandModTest, ACoincidentPoolPointIsDiscardedAndAnotherDrawnForTheSameNode) {
  struct Case {
    const char* what;
    int nodeCount, side, x, y, coincidentIndex;
  };
  // (-4, 2) is the middle pool's index 8, (0, 2) its index 18.
  const Case cases[] = {{"four nodes keep a ripple on the left but take the middle pool", 4, 1, -4, 2, 8},
                        {"a ripple in the middle at (0, 2)", 5, 3, 0, 2, 18}};
  for (const Case& c : cases) {
    ScriptedDraws draws({2, 2, 2, c.side, c.x, c.y, 1, c.coincidentIndex});
    RandMod& generator = Build(c.nodeCount);
    EXPECT_EQ(generator.randAllNode.size(), static_cast<std::size_t>(c.nodeCount)) << c.what;
    for (const eng::Vec3& at : Positions(generator)) EXPECT_GE(eng::Distance(at, generator.lumoTrans), 1) << c.what;
    EXPECT_EQ(RandPool::Instance()->midPool.size(), 30u - static_cast<std::size_t>(c.nodeCount) - 1) << c.what;
  }
}

TEST(RandModRules, TheFirstMatchingSpecialRuleSetsTheCount) {
  struct Case {
    int nodeCount, randNum, randDown2, randAdd1, count;
    bool special;
  };
  const Case cases[] = {
      {6, 1, 1, 1, 5, true},    {6, 2, 1, 1, 4, true},  {5, 1, 1, 1, 6, true},   {9, 2, 2, 1, 10, true},
      {10, 2, 2, 1, 10, false}, {11, 1, 2, 1, 10, true}, {11, 2, 1, 1, 9, true}, {11, 2, 2, 1, 11, false},
      {3, 1, 1, 1, 3, false},   {4, 1, 1, 1, 4, false}, {7, 2, 2, 2, 7, false},
  };
  for (const Case& c : cases) {
    const SpecialRoll roll = RollSpecialCount(c.nodeCount, c.randNum, c.randDown2, c.randAdd1);
    EXPECT_EQ(roll.count, c.count) << c.nodeCount << " " << c.randNum << c.randDown2 << c.randAdd1;
    EXPECT_EQ(roll.special, c.special) << c.nodeCount << " " << c.randNum << c.randDown2 << c.randAdd1;
  }
}

TEST_F(RandModTest, FiveNodesWithTheThirdRollMakeASpecialStageOfSix) {
  ScriptedDraws draws({2, 2, 1, 1, -6, 0});
  RandMod& generator = Build(5);
  EXPECT_TRUE(generator.GetIsTheSpc());
  EXPECT_EQ(generator.randAllNode.size(), 6u);
}

// Whatever the engine's source draws: the asked count or a special one, nodes on their side of
// the field, never closer than 1 to the ripple or to each other, never the note G4s.
TEST_F(RandModTest, EveryDrawnStageKeepsToItsSideItsCountAndItsNotes) {
  for (int stage = 0; stage < 150; ++stage) {
    const int asked = 3 + stage % 9;
    RandMod& generator = Build(asked);
    const int count = generator.randNumCount;
    ASSERT_EQ(generator.randAllNode.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(RollSpecialCount(asked, generator.randNum, generator.randDown2, generator.randAdd1).count, count);
    EXPECT_EQ(count == asked, !generator.GetIsTheSpc());
    const std::vector<eng::Vec3> at = Positions(generator);
    for (std::size_t i = 0; i < at.size(); ++i) {
      EXPECT_GE(eng::Distance(at[i], generator.lumoTrans), 1);
      for (std::size_t j = i + 1; j < at.size(); ++j) EXPECT_GE(eng::Distance(at[i], at[j]), 1);
      if (count >= 5 && generator.sides == "left") {
        EXPECT_GE(at[i].x, -1);
      }
      if (count >= 5 && generator.sides == "right") {
        EXPECT_LE(at[i].x, 1);
      }
      EXPECT_NE(Clip(generator.randAllNode[i]), "G4#");
      EXPECT_FALSE(Clip(generator.randAllNode[i]).empty());
    }
    if (count == 3) {
      EXPECT_LE(std::fabs(generator.lumoTrans.x), 3);
    }
  }
}

}  // namespace
}  // namespace game
