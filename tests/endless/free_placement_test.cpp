// The free-placement generators with scripted sources: bounded redraws, the muffler list kept
// in step with the overlap pass, one unlimited reflector at most, and what every drawn stage
// keeps to.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/data_names.h"
#include "creator/get_node_use_time.h"
#include "endless/free_placement.h"
#include "platform/object.h"
#include "support/endless_game.h"
#include "support/scripted_draws.h"

namespace game {
namespace {

using endless_test::EndlessGame;
using endless_test::ScriptedDraws;

float PlaneDistance(eng::Vec3 a, eng::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

class FreePlacementTest : public ::testing::Test {
 protected:
  FreePlacement& Build(const std::string& generator) {
    game.Overlay("scenes/Rand.json", R"({"objects": [{"name": "Generator", "components": [{"type": ")" + generator +
                                         R"(", "sceneSetting": "RandSceneSetting"}]}]})");
    game.Start();
    game.EnterNew();
    game.run.StepFrames(1);
    return *static_cast<FreePlacement*>(EndlessGenerator::Active());
  }
  static const GetNodeUseTime& Descriptor(const eng::ObjectRef& node) { return *node->GetComponent<GetNodeUseTime>(); }
  static void ExpectNoOverlapAndAClearRipple(const FreePlacement& g) {
    const eng::GameObject* nearest = nullptr;
    float nearestDistance = 0;
    for (std::size_t i = 0; i < g.randAllNode.size(); ++i) {
      const eng::Vec3 at = g.randAllNode[i]->position();
      const float d = PlaneDistance(at, g.lumoTrans);
      EXPECT_GE(d, 1);
      if (!nearest || d < nearestDistance) {
        nearest = g.randAllNode[i].get();
        nearestDistance = d;
      }
      for (std::size_t j = i + 1; j < g.randAllNode.size(); ++j)
        EXPECT_GE(PlaneDistance(at, g.randAllNode[j]->position()), 1);
    }
    ASSERT_NE(nearest, nullptr);
    EXPECT_TRUE(nearest->CompareTag(tags::kNodeSound)) << nearest->name() << " tag " << nearest->tag() << " at " << nearestDistance;
  }

  EndlessGame game;
};

TEST_F(FreePlacementTest, TwoEmptyRollsLeaveExactlyTheExtraSoundNode) {
  // Two draws, ripple (0, 0); both kind rolls place nothing; the extra node at (3, 3).
  ScriptedDraws draws({2, 0, 0, 5, 5, 8, -5, -5, 9, 3, 3, 1});
  FreePlacement& g = Build("RandScene1");
  ASSERT_EQ(g.randAllNode.size(), 1u);
  EXPECT_EQ(Descriptor(g.randAllNode[0]).type, "Normal");
  EXPECT_FLOAT_EQ(g.randAllNode[0]->position().x, 3);
  EXPECT_EQ(g.nodeNum, 0);  // the extra node is not counted
  ExpectNoOverlapAndAClearRipple(g);
}

// A source that answers the low end of every range draws every node on one point and every
// ripple point on another: each redraw loop gives up at its bound and the stage is still sound.
TEST_F(FreePlacementTest, ASourceStuckOnOnePointCannotHangAnyRedraw) {
  for (const char* generator : {"RandScene", "RandScene1"}) {
    SCOPED_TRACE(generator);
    ScriptedDraws draws({10});
    FreePlacement& g = Build(generator);
    ASSERT_EQ(g.randAllNode.size(), 1u);
    ExpectNoOverlapAndAClearRipple(g);
    // Ten draws, each redrawn at most 64 times per pass over at most 64 passes.
    EXPECT_LT(draws.asked.size(), 10u * 5 * FreePlacement::kMostPasses);
  }
}

TEST_F(FreePlacementTest, ANodeOnTheRipplePointMovesTheRippleEvenWhenTheSourceKeepsItThere) {
  // Both rolls empty; the extra node lands on the ripple point (-9, -5), where every redraw of
  // the ripple goes back.
  ScriptedDraws draws({2, -9, -5, -10, -6, 8, -10, -6, 8, -9, -5, 1});
  FreePlacement& g = Build("RandScene1");
  ASSERT_EQ(g.randAllNode.size(), 1u);
  ExpectNoOverlapAndAClearRipple(g);
}

TEST_F(FreePlacementTest, AMufflerTakenOutByTheOverlapPassLeavesTheMufflerList) {
  // A sound node at (4, 4), a muffler on it (taken out), then a muffler at (-4, -4). With the
  // ripple at (0, 0) the muffler is as near as the sound node, so the ripple moves to (3, 3).
  ScriptedDraws draws({2, 0, 0, 4, 4, 1, 1, 4, 4, 8, 1, -4, -4, 8, 1, 3, 3});
  FreePlacement& g = Build("RandScene");
  ASSERT_EQ(g.randAllNode.size(), 2u);
  ASSERT_EQ(g.mufflerNodes.size(), 1u);
  EXPECT_EQ(g.mufflerNodes[0], g.randAllNode[1]);
  EXPECT_FLOAT_EQ(g.mufflerNodes[0]->position().x, -4);
  EXPECT_EQ(g.mufflerNum, 1);
  EXPECT_FLOAT_EQ(g.lumoTrans.x, 3);
  EXPECT_FLOAT_EQ(g.lumoTrans.y, 3);
}

TEST_F(FreePlacementTest, AReflectorAfterTheUnlimitedOneWasTakenOutIsLayered) {
  // A sound node at (4, 4), the unlimited reflector on it (taken out), then a reflector of two
  // layers at (-4, -4).
  ScriptedDraws draws({2, 0, 0, 4, 4, 1, 1, 4, 4, 8, 3, -4, -4, 8, 3, 2});
  FreePlacement& g = Build("RandScene");
  ASSERT_EQ(g.randAllNode.size(), 2u);
  EXPECT_EQ(Descriptor(g.randAllNode[1]).type, "Reflector");
  EXPECT_EQ(Descriptor(g.randAllNode[1]).useTime, 2);
  EXPECT_EQ(g.reflectorNum, 1);
}

TEST_F(FreePlacementTest, EveryDrawnStageKeepsItsKindsApartAndItsRippleClear) {
  // A fixed seed: the mixed generator is not always able to clear its ripple point (see
  // docs/game.md), and a test must not depend on the machine's luck.
  endless_test::SeededDraws draws(1);
  game.Overlay("scenes/Rand.json", R"({"objects": [{"name": "Generator", "components": [
      {"type": "RandScene", "sceneSetting": "RandSceneSetting"}]}]})");
  game.Start();
  for (int stage = 0; stage < 200; ++stage) {
    game.EnterNew();
    game.run.StepFrames(1);
    const FreePlacement& g = *static_cast<FreePlacement*>(EndlessGenerator::Active());
    int unlimited = 0, reflectors = 0, mufflers = 0;
    for (const eng::ObjectRef& node : g.randAllNode) {
      const GetNodeUseTime& d = Descriptor(node);
      reflectors += d.type == "Reflector";
      unlimited += d.type == "Reflector" && d.useTime == 0;
      mufflers += d.type == "Muffler";
    }
    EXPECT_LE(unlimited, 1);
    EXPECT_LE(reflectors, 3);
    EXPECT_LE(mufflers, 1);
    EXPECT_EQ(static_cast<int>(g.mufflerNodes.size()), mufflers);
    ExpectNoOverlapAndAClearRipple(g);
    for (const eng::ObjectRef& node : g.randAllNode) {
      EXPECT_GE(node->position().x, -10);
      EXPECT_LE(node->position().x, 9);
      EXPECT_GE(node->position().y, -6);
      EXPECT_LE(node->position().y, 5);
    }
  }
}

}  // namespace
}  // namespace game
