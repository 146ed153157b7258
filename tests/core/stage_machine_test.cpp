/*
 * Drives the game manager from stage to stage on small scenes and checks what each entry sets up,
 * counts or clears. A test adds its scene data, starts the game and then enters the scene; the
 * official stage instead loads its level document after the start. The last two tests leave
 * delayed routines waiting, take away the stage or an object the routine needs, and let simulated
 * time run past the wait to see that nothing happens.
 */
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
  // The manager's fields are checked straight after Enter, the registry's only after one more
  // frame.
  game.run.StepFrames(1);
  SceneSeting* registry = SceneSeting::Instance();
  ASSERT_NE(registry, nullptr);
  EXPECT_EQ(registry->GetOpenSceneName(), "Stage");
  // Two, although there is one sound node: A carries two notes, at 0 and 1.
  EXPECT_FLOAT_EQ(registry->nodePlayCount, 2);
  EXPECT_TRUE(registry->hasReflector);
  EXPECT_TRUE(registry->hasInText);
  // A plus R1, R2 and R0 make 4; the two text objects are not counted.
  EXPECT_EQ(registry->finAllSceneNode.size(), 4u) << "the sound node, then the reflectors";
}

// R1 and R2 carry a use component and R0 has none, so three reflectors give RTime 2. A second
// entry to START has to begin its count at 0 again; adding to the old value would give 4.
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
  // This and the flag below are given values other than the ones expected later, so that the
  // checks prove the reset done by MAINMENU.
  manager.failCount = 2;
  ManagerUI::Instance()->isFristTimeGameIn = false;
  manager.SetGameStage(GameStage::MAINMENU);
  // The lookups below wait for one frame, so that the clean-up's destroys have been carried out.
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
  // The level document and its name are both handed over before the scene is entered. The official
  // scene is shared by its levels, so currentLevelName has to be "h002" and not the name of the
  // scene.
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

// The scene is an empty list. Its name is still recorded as the current level, while the manager
// stays in MENU, the stage start-up left it in.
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
  // Runs past both waits, 0.8 s and 4 s, so either routine would have shown itself by now.
  // MAINMENU was entered before any time passed.
  game.run.AdvanceSeconds(4.5);
  EXPECT_EQ(manager.GetGameStage(), GameStage::MAINMENU) << "no lose presentation";
  EXPECT_EQ(manager.failCount, 0);
  EXPECT_EQ(game.world().FindWithTag(tags::kNodeWave), nullptr) << "no demonstration ripple";
}

// The win's presentation and the endless demonstration's switch to play wait first; when the
// stage, its HUD or the generator has gone meanwhile they do nothing. With everything still
// there, the first row of each shows what the routine does.
TEST(StageMachine, TheWinAndTheSwitchToPlayDoNothingWhenWhatTheyNeedHasGone) {
  enum class Waits { Win, DemonstrationEnd };
  enum class Gone { Nothing, Registry, Hud, Generator };
  // The field waits names the routine left pending, gone the object destroyed during its wait, and
  // after the stage expected once the wait is over.
  struct Case {
    const char* what;
    Waits waits;
    Gone gone;
    GameStage after;
  };
  // Doing nothing shows as a stage that has not moved: the win stays in START instead of reaching
  // END, and the demonstration stays in RANDLISTEN instead of reaching START.
  const Case cases[] = {
      {"a win presented", Waits::Win, Gone::Nothing, GameStage::END},
      {"a win after the registry went", Waits::Win, Gone::Registry, GameStage::START},
      {"a demonstration switched to play", Waits::DemonstrationEnd, Gone::Nothing, GameStage::START},
      {"a demonstration after the HUD went", Waits::DemonstrationEnd, Gone::Hud, GameStage::RANDLISTEN},
      {"a demonstration after the registry went", Waits::DemonstrationEnd, Gone::Registry, GameStage::RANDLISTEN},
      {"a demonstration after the generator went", Waits::DemonstrationEnd, Gone::Generator, GameStage::RANDLISTEN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameHarness game;
    game.AddStageScene(std::string(scenes::kRand), {{"A", {2, 0, 0}, {0}, {1}}}, 1, false,
                       R"({"name": "Generator", "components": [{"type": "RandMod"}]})");
    game.StartGame();
    game.Enter(scenes::kRand);
    ManagerGame& manager = game.manager();
    ManagerUI::Instance()->ShowPanelGame(true);  // the main menu's entry shows it; the scene alone does not
    game.run.StepFrames(1);
    eng::World& world = game.world();
    if (c.waits == Waits::Win) {
      manager.SetGameStage(GameStage::START);
      auto* record = world.FindByName("A")->GetComponent<NewTouch>();
      // Writes the hit by hand: time 0 and number 1 are A's own right time and number, so Judge
      // finds a win with no ripple running.
      record->getTriggerTime = {0};
      record->nodeNum = {1};
      manager.Judge();  // presented 1 s later
      // The verdict is there as soon as Judge returns; only the change to END is delayed.
      ASSERT_TRUE(manager.gameIsWin);
    } else {
      manager.SetGameStage(GameStage::RANDLISTEN);
      manager.RandListenOver();  // the HUD's side slides out for 0.5 s first
    }
    // No time has been advanced since the routine began, so the object goes before the wait can
    // end.
    switch (c.gone) {
      case Gone::Nothing: break;
      case Gone::Registry: world.Destroy(world.FindWithTag(tags::kSceneSetting)); break;
      case Gone::Hud: world.Destroy(world.FindWithTag(tags::kPanelGame)); break;
      case Gone::Generator: world.Destroy(world.FindByName("Generator")); break;
    }
    // Longer than either wait, 1 s for the win and 0.5 s for the HUD's slide.
    game.run.AdvanceSeconds(1.5);
    EXPECT_EQ(manager.GetGameStage(), c.after);
    if (c.waits == Waits::DemonstrationEnd) {
      // The flag has to agree with the stage: still true in RANDLISTEN, false once play has begun.
      EXPECT_EQ(manager.GetRandIsOn(), c.after == GameStage::RANDLISTEN) << "still waiting for its switch";
    }
  }
}

}  // namespace

}  // namespace game
