/*
 * Checks what a won stage leaves in the preferences: its stars, the flag and counter that open the
 * next stage, and the progress text. Wins are made by playing from the classic list, by entering a
 * stage straight, or by setting the star count and calling setSceneIsWin. The counter that moves
 * depends on which list the stage belongs to, and a guest's text goes to a local copy where a
 * signed-in player's is uploaded. Most checks read the running game's store, while the last test
 * closes the game and reads the file again.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/scene_seting.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/world.h"
#include "platform/services.h"
#include "support/level_list.h"
#include "ui/level_list_filler.h"

namespace game {

namespace {

using core_test::GameHarness;

class WinProgress : public ::testing::Test {
 protected:
  void SetUp() override {
    core_test::AddClassicList(game);
    game.StartGame();
    core_test::ShowClassicList(game);
    // Listening begins once the list is on screen, so Uploaded sees only lines logged by the
    // test's own actions.
    listener = eng::AddLogListener([this](eng::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  void TearDown() override { eng::RemoveLogListener(listener); }
  bool Uploaded() const {
    // Matches the start of the line only, because the message goes on after these words, as in
    // "开始上传0".
    return std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("开始上传", 0) == 0; });
  }

  GameHarness game;
  std::vector<std::string> lines;
  int listener = 0;
};

TEST_F(WinProgress, AWinOpensTheNextStageOfItsListAndSavesTheProgress) {
  eng::Preferences& prefs = eng::Prefs();
  ASSERT_EQ(prefs.GetInt("AllOpenScene"), 1);
  // The list shows one cell per open stage: counter 1 gives f1 alone, and after the win counter 2
  // gives f1 and w1.
  ASSERT_EQ(LevelScene::Instance()->cellData.size(), 1u);
  ASSERT_TRUE(core_test::WinFromList(game, "f1"));
  EXPECT_EQ(prefs.GetInt("AllOpenScene"), 2);
  EXPECT_EQ(prefs.GetString("w1isWin"), "true");
  EXPECT_EQ(prefs.GetInt("f1WinStar"), 3);
  // A first win leaves this key unset; the repeated win of w2 in a later test sets it to 1.
  EXPECT_FALSE(prefs.HasKey("f1isntFirstTime"));
  EXPECT_FALSE(prefs.HasKey("w2isWin"));
  ASSERT_EQ(LevelScene::Instance()->cellData.size(), 2u);
  EXPECT_EQ(LevelScene::Instance()->cellData[1].nameLevel, "w1");
  // w1 has W but S 0, which is a stage opened and not yet won. f1, open from the start, has its
  // stars and no W.
  EXPECT_EQ(game.manager().userInfo,
            R"({"user":{"AllOpenScene":2,"AllowOpenHide":0,"AllHideOpenScene":0,"AllHardOpenScene":1,"RandNum":3,)"
            R"("openId":"","HardScene":3},"level":{"openScene":{"f1":{"S":3},"w1":{"W":"t","S":0}},"hideScene":{},)"
            R"("hardScene":{}}})");
  EXPECT_TRUE(Uploaded());
  EXPECT_FALSE(prefs.HasKey("VisitorData"));
}

TEST_F(WinProgress, AGuestsWinIsKeptAsTheGuestCopy) {
  game.manager().isvisitor = true;
  ASSERT_TRUE(core_test::WinFromList(game, "f1"));
  EXPECT_EQ(eng::Prefs().GetString("VisitorData"), game.manager().userInfo);
  EXPECT_NE(game.manager().userInfo.find(R"("f1":{"S":3})"), std::string::npos);
  EXPECT_FALSE(Uploaded());
}

TEST_F(WinProgress, TheLastStageOpensNothingAndAWorseWinKeepsTheRecord) {
  eng::Preferences& prefs = eng::Prefs();
  // All three classic stages are open already, so winning w2, the last, has nothing to open and
  // the counter must stay at 3.
  prefs.SetInt("AllOpenScene", 3);
  prefs.SetString("w1isWin", "true");
  prefs.SetString("w2isWin", "true");
  ASSERT_TRUE(core_test::WinFromList(game, "w2"));
  EXPECT_EQ(prefs.GetInt("AllOpenScene"), 3);
  EXPECT_EQ(prefs.GetInt("w2WinStar"), 3);

  ManagerGame& manager = game.manager();
  // A second win without playing: one star against a record of three. The record stays, but the
  // win still counts as a repeat.
  manager.WinfinalStar = 1;
  manager.setSceneIsWin("w2");
  EXPECT_EQ(prefs.GetInt("w2WinStar"), 3);
  EXPECT_EQ(prefs.GetInt("w2isntFirstTime"), 1);
}

// Which list a win opens: the hidden one when the player came through a hidden stage's cell,
// the challenge one on "OfficialScene", the classic one otherwise.
TEST(WinProgressLists, TheWonStagesListOpensItsNextStage) {
  // One object for each of the three lists, plus cells named after their stages so that a case can
  // find its own by path, such as Lists/x1.
  const char* const kLists = R"({"name": "Lists", "children": [
    {"name": "Normal", "components": [{"type": "LevelScene"}]},
    {"name": "Hide", "components": [{"type": "HiddenLevelScene"}]},
    {"name": "Hard", "components": [{"type": "HardPanelSV"}]},
    {"name": "x1", "tag": "ItemLevel", "components": [{"type": "ItemLevel", "nameLevel": "x1"}]},
    {"name": "x2", "tag": "ItemLevel", "components": [{"type": "ItemLevel", "nameLevel": "x2"}]},
    {"name": "h001", "tag": "ItemLevel", "components": [{"type": "ItemLevel", "nameLevel": "h001"}]},
    {"name": "h002", "tag": "ItemLevel", "components": [{"type": "ItemLevel", "nameLevel": "h002"}]},
    {"name": "f1", "tag": "ItemLevel", "components": [{"type": "ItemLevel", "nameLevel": "f1"}]},
    {"name": "w1", "tag": "ItemLevel", "components": [{"type": "ItemLevel", "nameLevel": "w1"}]}]})";
  struct Case {
    const char* what;
    const char* won;
    const char* scene;
    int allowOpenHide;
    const char* counter;
    int counterAfter;
    const char* opened;
  };
  // The hidden counter starts at 1. With an allowance of 2 the win moves it to 2; with an
  // allowance of 1 it stays at 1, though x2 is still flagged as opened.
  const Case cases[] = {
      {"classic", "f1", "f1", 0, "AllOpenScene", 2, "w1isWin"},
      {"challenge", "h001", "OfficialScene", 0, "AllHardOpenScene", 2, "h002isWin"},
      {"hidden within the allowance", "x1", "x1", 2, "AllHideOpenScene", 2, "x2isWin"},
      {"hidden at the allowance", "x1", "x1", 1, "AllHideOpenScene", 1, "x2isWin"},
  };
  for (const auto& c : cases) {
    GameHarness game;
    game.data.Template("Lists", kLists);
    game.StartGame();
    ManagerGame& manager = game.manager();
    manager.allHiddenScenes = {"x1", "x2"};
    eng::Prefs().SetInt("AllHideOpenScene", 1);
    game.world().Instantiate("Lists");
    game.run.StepFrames(1);
    // After the hidden list's recount on activation, which counts no perfect clear here.
    eng::Prefs().SetInt("AllowOpenHide", c.allowOpenHide);
    auto* registry = game.world().CreateObject("Registry")->AddComponent<SceneSeting>();
    registry->openSceneName = c.scene;
    // The held cell and the registry's scene name steer the choice of list, so both are set before
    // the win is reported.
    manager.thisItemLevel = game.world().FindPath(std::string("Lists/") + c.won);
    manager.WinfinalStar = 1;
    manager.setSceneIsWin(c.won);
    EXPECT_EQ(eng::Prefs().GetInt(c.counter), c.counterAfter) << c.what;
    EXPECT_EQ(eng::Prefs().GetString(c.opened), "true") << c.what;
    EXPECT_EQ(eng::Prefs().GetInt(std::string(c.won) + "WinStar"), 1) << c.what;
  }
}

// Enters a stage straight, as the command line's --stage does: no list on screen, no cell held.
bool WinStraight(GameHarness& game, const std::string& stage) {
  ManagerGame& manager = game.manager();
  game.Enter(stage);
  game.run.StepFrames(1);
  // No list starts the round here, so the stage is set to START by hand and given 0.1 s before the
  // tap.
  manager.SetGameStage(GameStage::START);
  game.run.AdvanceSeconds(0.1);
  game.run.TapAt({0, 0, 0});
  // Reaching END is not enough, since gameIsWin tells whether the round was won.
  return game.RunUntilStage(GameStage::END, 4) && manager.gameIsWin;
}

// A won stage is kept whichever way it was entered, and is still there after a restart.
TEST(WinProgressKept, WinsEnteredStraightOrFromACellAreInTheStoreAfterARestart) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("rs-win-kept-" + std::to_string(::getpid()));
  // A process id can come round again, and progress left by an earlier run would spoil the counts.
  std::filesystem::remove_all(folder);
  const std::filesystem::path db = folder / "preferences.sqlite";
  {
    // Each game lives in its own block, so the first is destroyed before the second opens the file
    // and can pass on nothing in memory.
    GameHarness game(db);
    core_test::AddClassicList(game);
    // Only x1 gets a scene to play. x2 is just a name in the hidden list, which is enough for it
    // to be opened.
    game.AddStageScene("x1", {{"A", {2, 0, 0}, {0}, {1}, "C2"}}, 1, false);
    game.StartGame();
    game.manager().allHiddenScenes = {"x1", "x2"};
    eng::Prefs().SetInt("AllHideOpenScene", 1);
    eng::Prefs().SetInt("AllowOpenHide", 2);
    ASSERT_TRUE(WinStraight(game, "f1"));
    ASSERT_TRUE(WinStraight(game, "x1"));
    // Leaving the block sooner would end the game with x1's win still unrecorded.
    game.run.AdvanceSeconds(1.5);  // the win is recorded 1 s after it is shown
  }
  {
    GameHarness game(db);
    core_test::AddClassicList(game);
    game.StartGame();
    core_test::ShowClassicList(game);
    EXPECT_EQ(LevelScene::Instance()->cellData.size(), 2u) << "the straight win opened w1";
    ASSERT_TRUE(core_test::WinFromList(game, "w1"));
    game.run.AdvanceSeconds(1.5);
  }
  eng::Preferences store = eng::Preferences::Open(db);
  EXPECT_EQ(store.GetInt("f1WinStar"), 3);
  EXPECT_EQ(store.GetString("w1isWin"), "true");
  EXPECT_EQ(store.GetInt("w1WinStar"), 3);
  EXPECT_EQ(store.GetString("w2isWin"), "true");
  // Started at 1, raised to 2 by f1 in the first game and to 3 by w1 in the second.
  EXPECT_EQ(store.GetInt("AllOpenScene"), 3);
  EXPECT_EQ(store.GetInt("x1WinStar"), 3) << "a hidden stage entered straight is still a hidden stage";
  EXPECT_EQ(store.GetString("x2isWin"), "true");
  EXPECT_EQ(store.GetInt("AllHideOpenScene"), 2);
  // Swapping in a memory store lets go of the file before its folder is removed.
  store = eng::Preferences::OpenInMemory();
  std::filesystem::remove_all(folder);
}

}  // namespace

}  // namespace game
