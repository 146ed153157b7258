/*
 * Runs the verdict of a whole attempt on a headless stage and checks what it leaves in the
 * manager, the registry and the preferences. No ripple is played: the tests write hit times and
 * order numbers into the NewTouch records and call Judge. Scenes are added before StartGame, then
 * the stage is entered, the records are filled and Judge is called. Judge settles win or loss at
 * once, but the END stage comes only after more time has run, so tests that need it advance the
 * clock first.
 */
#include <gtest/gtest.h>

#include "core/data_names.h"
#include "core/new_touch.h"
#include "core/node_t.h"
#include "core/scene_seting.h"
#include "endless/rand_mod.h"
#include "platform/object.h"
#include "platform/services.h"
#include "platform/world.h"
#include "support/stage_fixture.h"

namespace game {

namespace {

using core_test::GameHarness;

// The plain fields are set before the verdict and the After fields are expected behind it.
// writesRandNum tells whether the new node count must also reach the preferences.
struct EndlessCase {
  const char* what;
  int nodeCount, randLevel;
  bool firstTry, special;
  int nodeCountAfter, randLevelAfter;
  bool writesRandNum;
};

// A won attempt on the endless scene, its hits written straight into the records.
TEST(VerdictFlow, EndlessWinsGrowTheNodeCount) {
  // A credited win adds one to randLevel, and when that reaches nodeCount the count grows and the
  // level starts over: at 3 nodes, 2 + 1 = 3 gives 4 nodes and level 0, while 0 + 1 = 1 changes
  // only the level. At 11 nodes the count no longer grows and the level stays at 11.
  const EndlessCase cases[] = {
      {"third credited win at 3 nodes", 3, 2, true, false, 4, 0, true},
      {"a first credited win at 3 nodes", 3, 0, true, false, 3, 1, true},
      {"a special stage is not credited", 3, 2, true, true, 3, 2, false},
      {"a retried stage is not credited here", 3, 2, false, false, 3, 2, false},
      {"11 stays 11", 11, 10, true, false, 11, 11, true},
  };
  for (const auto& c : cases) {
    GameHarness game;
    game.AddStageScene(std::string(scenes::kRand), {{"A", {2, 0, 0}, {0}, {1}}}, 1, false,
                       R"({"name": "Generator", "components": [{"type": "RandMod"}]})");
    game.StartGame();
    game.Enter(scenes::kRand);
    game.run.StepFrames(1);
    ManagerGame& manager = game.manager();
    // Written after the scene has loaded and run its frames, so that nothing done on loading can
    // replace the values of the case.
    manager.nodeCount = c.nodeCount;
    manager.randLevel = c.randLevel;
    manager.randIsFristWin = c.firstTry;
    RandMod::Instance()->istheSpc = c.special;
    // Cleared first, so that finding the key afterwards means this verdict wrote it.
    eng::Prefs().DeleteKey("RandNum");
    auto* record = game.world().FindByName("A")->GetComponent<NewTouch>();
    // The one hit matches the expected time and number exactly. The attempt is won in every case
    // and only the crediting differs.
    record->getTriggerTime = {0};
    record->nodeNum = {1};
    manager.Judge();
    EXPECT_TRUE(manager.gameIsWin) << c.what;
    EXPECT_EQ(manager.nodeCount, c.nodeCountAfter) << c.what;
    EXPECT_EQ(manager.randLevel, c.randLevelAfter) << c.what;
    EXPECT_EQ(eng::Prefs().HasKey("RandNum"), c.writesRandNum) << c.what;
    if (c.writesRandNum) {
      EXPECT_EQ(eng::Prefs().GetInt("RandNum"), c.nodeCountAfter) << c.what;
    }
  }
}

TEST(VerdictFlow, JudgeResetsTheAttemptAndPresentsAfterItsWait) {
  GameHarness game;
  // The order numbers 1, 2, 4 and 3 form one sequence across both nodes: B's hit at 0.2 is
  // expected third although its time comes second.
  game.AddStageScene("Stage", {{"A", {2, 0, 0}, {0, 0.4f, 0.8f}, {1, 2, 4}}, {"B", {3, 0, 0}, {0.2f}, {3}}}, 1, false);
  game.StartGame();
  game.Enter("Stage");
  ManagerGame& manager = game.manager();
  manager.SetGameStage(GameStage::START);
  game.run.StepFrames(1);
  SceneSeting* registry = SceneSeting::Instance();
  // Values other than zero are planted so that the reset by Judge can be seen.
  registry->sceneNodeNum = 3;
  registry->putWaveTime = 1;
  auto* a = game.world().FindByName("A")->GetComponent<NewTouch>();
  auto* b = game.world().FindByName("B")->GetComponent<NewTouch>();
  // For an expected 0.4 the window runs from 0.25 to 0.55, so 0.6 is late. Three of four hits
  // remain, a ratio of 0.75, which wins with one star.
  a->getTriggerTime = {0, 0.6f, 0.8f};  // the second hit is outside its window of 0.15
  a->nodeNum = {1, 2, 4};
  b->getTriggerTime = {0.2f};
  b->nodeNum = {3};
  manager.Judge();
  EXPECT_TRUE(manager.GetJudgeIsOn());
  EXPECT_EQ(registry->sceneNodeNum, 0);
  EXPECT_FLOAT_EQ(registry->putWaveTime, 0);
  EXPECT_TRUE(registry->editorCanSave);
  EXPECT_TRUE(manager.gameIsWin) << "3 of 4 on time";
  EXPECT_EQ(manager.GetGameStage(), GameStage::START) << "the win is presented 1 s later";
  game.run.AdvanceSeconds(1.05);
  EXPECT_EQ(manager.GetGameStage(), GameStage::END);
  EXPECT_EQ(manager.WinfinalStar, 1);
}

// A pasted stage with one sound node at (2, 0), heard once.
const char* const kPastedStage =
    R"({"stage1":{"lights":{"0":{"x":"2","y":"0","m":0,"a":"C4","ty":"lightDefines.Normal","tm":0,)"
    R"("rightTimes":["0"],"rightNum":[1]}},)"
    R"("answer":{"answerX":"0","answerY":"0","Degree":1,"SceneName":"x","PlayerName":"","hasLumo":1}}})";

// Only the stages of a list keep progress: a win on a pasted creator stage or on the endless
// stage neither uploads the progress (which would mark it unsent) nor writes the guest's copy.
TEST(VerdictFlow, AWinSavesProgressOnlyOnAStageOfAList) {
  struct Case {
    const char* what;
    std::string_view scene;
    bool guest;
    bool saves;
  };
  // Each scene appears for a signed-in player and for a guest, because the two leave their trace
  // under different keys.
  const Case cases[] = {
      {"a classic stage", "w1", false, true},
      {"a classic stage, as a guest", "w1", true, true},
      {"a pasted creator stage", scenes::kEditorToScenes, false, false},
      {"a pasted creator stage, as a guest", scenes::kEditorToScenes, true, false},
      {"the endless stage", scenes::kRand, false, false},
      {"the endless stage, as a guest", scenes::kRand, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new harness, with its own preferences in memory, keeps a key saved in one case from being
    // found in the next.
    GameHarness game;
    const core_test::SoundNodeSpec node{"A", {2, 0, 0}, {0}, {1}};
    game.AddStageScene("w1", {node}, 1, false);
    game.AddStageScene(std::string(scenes::kRand), {node}, 1, false,
                       R"({"name": "Generator", "components": [{"type": "RandMod"}]})");
    game.StartGame();
    // The pasted stage is loaded in every case, also when another scene is entered, so the cases
    // differ only in scene and player.
    ASSERT_TRUE(LevelLoader()->LoadSceneJson(kPastedStage));
    ManagerGame& manager = game.manager();
    manager.isvisitor = c.guest;
    game.Enter(c.scene);
    manager.SetGameStage(GameStage::START);
    game.run.StepFrames(1);
    SceneSeting* registry = SceneSeting::Instance();
    ASSERT_NE(registry, nullptr);
    ASSERT_EQ(registry->allNode.size(), 1u);
    // The record is reached through the registry and not by name, since the node of the pasted
    // stage need not be called A.
    auto* record = registry->allNode[0]->GetComponent<NewTouch>();
    record->getTriggerTime = {0};
    record->nodeNum = {1};
    manager.Judge();
    // The win must have been presented before the preferences are read; otherwise a missing key
    // could just mean that saving had not happened yet.
    game.run.AdvanceSeconds(1.05);
    ASSERT_EQ(manager.GetGameStage(), GameStage::END) << "the win is presented";
    ASSERT_TRUE(manager.gameIsWin);
    EXPECT_EQ(eng::Prefs().HasKey(c.guest ? "VisitorData" : "localUnsent"), c.saves);
  }
}

}  // namespace

}  // namespace game
