/*
 * Plays attempts on a small stage built by Armed and checks the ripples, flags and radii they
 * leave behind. The ripple tests tap through the input driver, while the search, radius and
 * snapping tests call ManagerGame or SceneSeting directly. Flags, the running maximum and a placed
 * ripple carry over from one call to the next within a test, so the order of the steps is part of
 * the check.
 */
#include <gtest/gtest.h>

#include "core/data_names.h"
#include "core/node_sound.h"
#include "core/scene_seting.h"
#include "platform/object.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/world.h"
#include "support/stage_fixture.h"

namespace game {

namespace {

using core_test::GameHarness;

// A stage in START without a demonstration, nodes at the given points.
struct Armed {
  explicit Armed(const std::vector<core_test::SoundNodeSpec>& nodes, const std::string& more = "") {
    game.AddStageScene("Stage", nodes, 1, false, more);
    game.StartGame();
    game.Enter("Stage");
    game.manager().SetGameStage(GameStage::START);
    game.run.StepFrames(2);
  }
  bool RipplePlaced() { return game.world().FindWithTag(tags::kNodeWave) != nullptr; }
  // The lookup is dereferenced directly, so name must be a node of this stage.
  NodeSound* Sound(const char* name) { return game.world().FindByName(name)->GetComponent<NodeSound>(); }
  GameHarness game;
};

TEST(Attempt, APressInACornerZoneDisarmsUntilTheNextPress) {
  Armed stage({{"A", {2, 0, 0}, {0}, {1}}});
  stage.game.run.TapAt({7.5f, 4.5f, 0});  // top right
  EXPECT_FALSE(stage.RipplePlaced());
  stage.game.run.TapAt({-7.5f, 4.5f, 0});  // top left
  EXPECT_FALSE(stage.RipplePlaced());
  stage.game.run.TapAt({0, -2, 0});
  EXPECT_TRUE(stage.RipplePlaced());
  stage.game.run.TapAt({0, -3, 0});
  EXPECT_EQ(stage.game.world().FindAllWithTag(tags::kNodeWave).size(), 1u) << "one ripple per attempt";
}

TEST(Attempt, APressOnANodePlacesNoRippleUntilInputIsRearmed) {
  Armed stage({{"A", {2, 0, 0}, {0}, {1}}});
  // The press lands on A at (2, 0) and sets picked; 0.03 seconds later the flag is clear, and the
  // tap away from A at (-2, 0) places a ripple.
  stage.game.run.TapAt({2, 0, 0});
  EXPECT_FALSE(stage.RipplePlaced());
  EXPECT_TRUE(stage.game.manager().picked);
  stage.game.run.AdvanceSeconds(0.03);
  EXPECT_FALSE(stage.game.manager().picked);
  stage.game.run.TapAt({-2, 0, 0});
  EXPECT_TRUE(stage.RipplePlaced());
}

TEST(Attempt, FarthestNodeSearchKeepsItsMaximumUntilReset) {
  Armed stage({{"A", {5, 0, 0}, {0}, {1}}, {"B", {0, 5, 0}, {0}, {1}}, {"C", {-4, 0, 0}, {0}, {1}}});
  ManagerGame& manager = stage.game.manager();
  // In x and y, A and B are both 5 from the origin and C is 4, so A takes the mark and the maximum
  // becomes 5.
  manager.NodeDistance({0, 0, -1});
  EXPECT_TRUE(stage.Sound("A")->isDis) << "a tie goes to the node listed first";
  EXPECT_FALSE(stage.Sound("B")->isDis);
  // From here each node is about 4.53 away (4.5 and 0.5 along the axes), below the kept 5.
  manager.NodeDistance({0.5f, 0.5f, -1});  // every node within 5 of this point: nothing new
  for (const char* name : {"B", "C"}) EXPECT_FALSE(stage.Sound(name)->isDis) << name;
  EXPECT_TRUE(stage.Sound("A")->isDis);
  EXPECT_TRUE(manager.TriggerNodeDis({0, 0, -1}, &stage.Sound("B")->object())) << "a tie goes to the asking node";
  // From (1, 0) B is about 5.10 away and C exactly 5.
  EXPECT_FALSE(manager.TriggerNodeDis({1, 0, -1}, &stage.Sound("C")->object())) << "B is farthest from there";
  manager.DisReset();
  for (const char* name : {"A", "B", "C"}) EXPECT_FALSE(stage.Sound(name)->isDis) << name;
  EXPECT_EQ(manager.longestDis, 0);
}

TEST(Attempt, RadiiSwitchOnEveryNodeShape) {
  Armed stage({{"A", {2, 0, 0}, {0}, {1}}},
              R"({"name": "M", "tag": "NodeMuffler", "components": [{"type": "CapsuleCollider", "radius": 0.3}]})");
  eng::World& world = stage.game.world();
  SceneSeting* registry = SceneSeting::Instance();
  auto* sphere = world.FindByName("A")->GetComponent<eng::SphereCollider>();
  auto* capsule = world.FindByName("M")->GetComponent<eng::CapsuleCollider>();
  // M asks for 0.3 in its JSON but already has 0.6 once the stage is in START.
  EXPECT_FLOAT_EQ(sphere->radius, 0.6f);
  EXPECT_FLOAT_EQ(capsule->radius, 0.6f);
  registry->ChangeCollider();
  EXPECT_FLOAT_EQ(sphere->radius, 0.11f);
  EXPECT_FLOAT_EQ(capsule->radius, 0.11f);
  registry->SetAllNodeCollider();
  EXPECT_FLOAT_EQ(capsule->radius, 0.6f);
}

TEST(Registry, CorrectPointSnapsWithinTheRadiusInThreeDimensions) {
  Armed stage({{"A", {2, 0, 0}, {0}, {1}}});
  SceneSeting* registry = SceneSeting::Instance();
  registry->preferPoint = {1, 2, 0};
  registry->preferRadius = 1;
  // With the point at (1, 2, 0) and radius 1, a distance of exactly 1 still snaps, along z too;
  // 1.0001 and 1.01 do not, and the diagonal case is about 0.71 away.
  const std::pair<eng::Vec3, bool> cases[] = {
      {{2, 2, 0}, true}, {{2.0001f, 2, 0}, false}, {{1, 2, 1}, true}, {{1, 2, -1.01f}, false}, {{1.5f, 2.5f, 0}, true}};
  for (const auto& [point, snapped] : cases) {
    const eng::Vec3 out = registry->CorrectPoint(point);
    EXPECT_EQ(out == registry->preferPoint, snapped) << point.x << "," << point.y << "," << point.z;
    if (!snapped) {
      EXPECT_EQ(out, point);
    }
  }
}

}  // namespace

}  // namespace game
