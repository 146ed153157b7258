#include <gtest/gtest.h>

#include "core/data_names.h"
#include "core/new_touch.h"
#include "core/node_t.h"
#include "core/scene_seting.h"
#include "platform/object.h"
#include "platform/world.h"
#include "support/stage_fixture.h"
#include "ui/manager_ui.h"

namespace game {

namespace {

using core_test::GameHarness;

// Two reflector layers and one unlimited reflector, found by their tag only.
const char* const kReflectors = R"({"name": "R1", "tag": "NodeReflector", "components": [{"type": "UseTime"}]},
  {"name": "R2", "tag": "NodeReflector", "components": [{"type": "UseTime2"}]},
  {"name": "R0", "tag": "NodeReflector"},
  {"name": "Intro", "tag": "OnLevelLoadText"}, {"name": "Done", "tag": "NormalWinText"})";

TEST(StageMachine, ALoadedStageListensAndShowsTheHud) {
  GameHarness game;
  game.AddStageScene("Stage", {{"A", {2, 0, 0}, {0, 1}, {1, 2}}}, 1, true, kReflectors);
  game.StartGame();
  game.Enter("Stage");
  ManagerGame& manager = game.manager();
  EXPECT_EQ(manager.GetGameStage(), GameStage::LISTEN);
  EXPECT_EQ(manager.currentLevelName, "Stage");
  EXPECT_TRUE(manager.gameIsWin);
  EXPECT_FALSE(manager.isPutWave);
  EXPECT_NE(ManagerUI::Instance()->GetPanelGame(), nullptr);
  game.run.StepFrames(1);
  SceneSeting* registry = SceneSeting::Instance();
  ASSERT_NE(registry, nullptr);
  EXPECT_EQ(registry->GetOpenSceneName(), "Stage");
  EXPECT_FLOAT_EQ(registry->nodePlayCount, 2);
  EXPECT_TRUE(registry->hasReflector);
  EXPECT_TRUE(registry->hasInText);
  EXPECT_EQ(registry->finAllSceneNode.size(), 4u) << "the sound node, then the reflectors";
}

TEST(StageMachine, StartCountsTheUseLayersFromZeroEachTime) {
  GameHarness game;
  game.AddStageScene("Stage", {{"A", {2, 0, 0}, {0}, {1}}}, 1, false, kReflectors);
  game.StartGame();
  game.Enter("Stage");
  ManagerGame& manager = game.manager();
  manager.SetGameStage(GameStage::START);
  EXPECT_EQ(manager.RTime, 2);
  manager.SetGameStage(GameStage::START);
  EXPECT_EQ(manager.RTime, 2) << "the entry runs again but does not add to what is left";
  EXPECT_FALSE(manager.pickWavePrepare);
  EXPECT_EQ(manager.WinfinalStar, 0);
}

TEST(StageMachine, TheMenuCleanUpClearsTheStage) {
  GameHarness game;
  game.AddStageScene("Stage", {{"A", {2, 0, 0}, {0}, {1}}}, 1, false, kReflectors);
  game.StartGame();
  game.Enter("Stage");
  ManagerGame& manager = game.manager();
  manager.SetGameStage(GameStage::START);
  manager.failCount = 2;
  ManagerUI::Instance()->isFristTimeGameIn = false;
  manager.SetGameStage(GameStage::MAINMENU);
  game.run.StepFrames(1);
  eng::World& world = game.world();
  for (const char* tag : {"NodeSound", "NodeReflector", "SceneSetting", "OnLevelLoadText", "NormalWinText"})
    EXPECT_EQ(world.FindWithTag(tag), nullptr) << tag;
  EXPECT_EQ(world.FindByName("R0"), nullptr);
  EXPECT_EQ(manager.RTime, 0);
  EXPECT_EQ(manager.failCount, 0);
  EXPECT_TRUE(ManagerUI::Instance()->isFristTimeGameIn);
  EXPECT_EQ(SceneSeting::Instance(), nullptr);
}

TEST(StageMachine, OfficialStagesAreBuiltFromTheChallengeLevels) {
  GameHarness game;
  game.StartGame();
  ManagerGame& manager = game.manager();
  ASSERT_TRUE(LevelLoader()->LoadOfficialSceneJson("h002"));
  manager.SetLevelSceneName("h002");
  game.Enter(scenes::kOfficialScene);
  EXPECT_EQ(manager.currentLevelName, "h002");
  EXPECT_EQ(manager.GetGameStage(), GameStage::LISTEN);
  SceneSeting* registry = SceneSeting::Instance();
  ASSERT_NE(registry, nullptr);
  EXPECT_EQ(registry->SceneDegree, 3);
  ASSERT_EQ(registry->allNode.size(), 1u);
  eng::GameObject* node = registry->allNode[0].get();
  EXPECT_EQ(node->position(), (eng::Vec3{0, 2, -1}));
  EXPECT_EQ(node->GetComponent<NewTouch>()->rightTimes, (std::vector<float>{0}));
}

TEST(StageMachine, TheEndlessSceneChangesNoStage) {
  GameHarness game;
  game.data.Scene(std::string(scenes::kRand), "[]");
  game.StartGame();
  game.Enter(scenes::kRand);
  EXPECT_EQ(game.manager().currentLevelName, scenes::kRand);
  EXPECT_EQ(game.manager().GetGameStage(), GameStage::MENU);
}

TEST(StageMachine, RoutinesThatOutliveTheirStageDoNothing) {
  GameHarness game;
  game.AddStageScene("Stage", {{"A", {2, 0, 0}, {0}, {1}}}, 1, false);
  game.StartGame();
  game.Enter("Stage");
  ManagerGame& manager = game.manager();
  manager.SetGameStage(GameStage::START);
  manager.Judge();  // nothing was hit: a loss, presented 0.8 s later
  manager.SetGameStage(GameStage::RANDLISTEN);  // the endless ripple would come 4 s later
  manager.SetGameStage(GameStage::MAINMENU);
  game.run.AdvanceSeconds(4.5);
  EXPECT_EQ(manager.GetGameStage(), GameStage::MAINMENU) << "no lose presentation";
  EXPECT_EQ(manager.failCount, 0);
  EXPECT_EQ(game.world().FindWithTag(tags::kNodeWave), nullptr) << "no demonstration ripple";
}

}  // namespace

}  // namespace game
