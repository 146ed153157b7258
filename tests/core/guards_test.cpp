#include <gtest/gtest.h>

#include "core/data_names.h"
#include "core/node_wave.h"
#include "core/scene_seting.h"
#include "platform/object.h"
#include "platform/world.h"
#include "platform/sound/audio_source.h"
#include "support/kind_stage.h"
#include "support/stage_fixture.h"

namespace game {

namespace {

using core_test::GameHarness;

// A stage in START without a demonstration.
struct Armed {
  explicit Armed(const std::vector<core_test::SoundNodeSpec>& nodes) {
    game.AddStageScene("Stage", nodes, 1, false);
    game.StartGame();
    game.Enter("Stage");
    game.manager().SetGameStage(GameStage::START);
    game.run.StepFrames(2);
  }
  GameHarness game;
};

TEST(Guards, TheMenuCleanUpRemovesTheEndlessDemonstrationRippleToo) {
  Armed stage({{"A", {6, 0, 0}, {0}, {1}}});
  eng::World& world = stage.game.world();
  eng::GameObject* demo = world.Instantiate("Ripple", eng::Vec3{0, 0, 0});
  ASSERT_NE(demo, nullptr);
  demo->SetTag(std::string(tags::kRandLumo));
  eng::ObjectRef demoRef(demo);
  stage.game.manager().SetGameStage(GameStage::MAINMENU);
  stage.game.run.StepFrames(1);
  EXPECT_FALSE(demoRef) << "a demonstration ripple left behind would play into the menu";
}

// A release or a verdict that finds no registry (the stage was left in the same frame) must not
// place a ripple or start a presentation; it says so once.
TEST(Guards, AReleaseOrAVerdictWithoutARegistryLogsOneErrorAndDoesNothing) {
  Armed stage({{"A", {6, 0, 0}, {0}, {1}}});
  eng::World& world = stage.game.world();
  ManagerGame& manager = stage.game.manager();
  for (eng::GameObject* registry : world.FindAllWithTag(tags::kSceneSetting)) world.Destroy(registry);
  stage.game.run.StepFrames(1);
  ASSERT_EQ(SceneSeting::Instance(), nullptr);
  stage.game.TakeErrors();

  stage.game.run.TapAt({0, -2, 0});
  EXPECT_EQ(world.FindWithTag(tags::kNodeWave), nullptr);
  EXPECT_FALSE(manager.isPutWave);
  manager.Judge();
  EXPECT_FALSE(manager.judging);
  stage.game.run.AdvanceSeconds(2);
  EXPECT_EQ(manager.GetGameStage(), GameStage::START) << "no win or lose presentation ran";
  EXPECT_EQ(stage.game.TakeErrors().size(), 2u);
}

// Every collider pairs with every other in our engine; only ripples may sound a node. A deeper
// layer sounds for any contact but its opener's, so a sibling layer touching it must not count.
TEST(Guards, SoundNodesReactToRipplesOnly) {
  core_test::KindStage s({core_test::Note("N", {2, 0, 0}, {0, 0.5f, 1}, {1, 2, 3}, 3, "G4")});
  s.SetStage(GameStage::START);
  eng::GameObject* second = s.At("N/NodeNo1/NodeNo2");
  ASSERT_NE(second, nullptr);
  core_test::KindStage::Touch(*second, *s.At("N/NodeNo1"));
  core_test::KindStage::Touch(*second, *s.At("N/NodeNo1/NodeNo2/NodeNo3"));
  EXPECT_FALSE(second->GetComponent<eng::AudioSource>()->IsPlaying());
  core_test::KindStage::Touch(*second, *s.Ripple());
  EXPECT_TRUE(second->GetComponent<eng::AudioSource>()->IsPlaying()) << "a player ripple still sounds it";
}

}  // namespace

}  // namespace game
