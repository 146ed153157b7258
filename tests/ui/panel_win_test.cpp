/*
 * Wins a four-node stage for real and then checks which buttons the win panel offers and what they
 * save. The tests vary the situation by changing the manager's stage lists, the recorded scene
 * name and the saved values, while the stage actually played stays the same. Values that the panel
 * reads when it opens must be set before the win; those read by a button can be set between the
 * win and the press. Retry and Next also move the endless counters, so they are checked against
 * each other.
 */
#include "ui/panel_win.h"

#include <gtest/gtest.h>

#include "core/manager_game.h"
#include "core/scene_seting.h"
#include "endless/rand_mod.h"
#include "platform/object.h"
#include "platform/services.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "platform/world.h"
#include "support/screens_game.h"
#include "support/test_stages.h"
#include "ui/item_level.h"
#include "ui/manager_ui.h"
#include "ui/panel_game.h"

namespace game {
namespace {

using ui_test::kFourNodes;
using ui_test::ScreensGame;

// The options are a constructor argument so that a derived fixture can choose another platform and
// language before the game is built.
class PanelWinTest : public ::testing::Test {
 protected:
  explicit PanelWinTest(ScreensGame::Options options = {}) : game(options) {
    ui_test::AddFourNodes(game);
    game.Start();
  }
  // Plays the stage to a win each time it is called and returns the panel that opened. The
  // reference is good only while that panel exists. EXPECT is used because a fatal assertion needs
  // a function that returns void.
  PanelWin& Won() {
    EXPECT_TRUE(ui_test::WinTo(game, kFourNodes, ui_test::kAnswer));
    return *game.ui().GetPanelWin()->GetComponent<PanelWin>();
  }
  eng::GameObject* Button(const char* path) { return game.ui().GetPanelWin()->Find(path); }

  ScreensGame game;
};

TEST_F(PanelWinTest, NextIsOfferedUnlessTheStageIsTheLastTheListOrThePlayerMayOpen) {
  struct Case {
    const char* why;
    std::vector<std::string> classic, hidden, challenge;
    // Kept apart from 0: with -1 the key is deleted, while 0 is stored as a real count.
    int allowOpenHide;  // -1: no key
    bool next;
  };
  // For the hidden list the end is the stored count or the list's length, whichever is smaller.
  // With a count of 2, the stage in second place has no next, while the one in first place has.
  // With 9 stored for three stages the end is 3, so the third has none.
  const Case cases[] = {
      {"a stage with one after it", {kFourNodes, "Z"}, {"H1"}, {"h001"}, -1, true},
      {"the last classic stage", {"A", kFourNodes}, {"H1"}, {"h001"}, -1, false},
      {"the last hidden stage", {"A", "Z"}, {"H0", kFourNodes}, {"h001"}, -1, false},
      {"the last hidden stage the player may open", {"A", "Z"}, {"H0", kFourNodes, "H2"}, {"h001"}, 2, false},
      {"a hidden stage before that one", {"A", "Z"}, {kFourNodes, "H1", "H2"}, {"h001"}, 2, true},
      // A stored count beyond the list counts as its end rather than reading past it.
      {"a count beyond the hidden list", {"A", "Z"}, {"H0", "H1", kFourNodes}, {"h001"}, 9, false},
      {"no hidden stage earned yet", {"A", "Z"}, {kFourNodes, "H1"}, {"h001"}, 0, true},
      {"the last challenge", {"A", "Z"}, {"H1"}, {"h000", kFourNodes}, -1, false},
  };
  for (const Case& c : cases) {
    // The lists are replaced before the win because the panel decides about its next button from
    // them as it opens.
    game.manager().scenes = c.classic;
    game.manager().allHiddenScenes = c.hidden;
    game.manager().hardScene = c.challenge;
    if (c.allowOpenHide < 0) {
      eng::Prefs().DeleteKey("AllowOpenHide");
    } else {
      eng::Prefs().SetInt("AllowOpenHide", c.allowOpenHide);
    }
    Won();
    EXPECT_EQ(Button("Panel/TxtNext")->activeSelf(), c.next) << c.why;
    // The old panel is removed so that the next row reads the one from its own win.
    game.world().Destroy(game.ui().GetPanelWin());
  }
}

TEST_F(PanelWinTest, CreatorStagesHaveNoNextAndEndlessOnesAlways) {
  game.manager().scenes = {"A", kFourNodes};
  PanelWin& win = Won();
  game.manager().currentLevelName = "Rand";
  // The stage is the last classic one, so the win has hidden the button. It is switched on by hand
  // and the panel's first frame run again: a name found in no list leaves it on, and a creator
  // stage switches it off.
  Button("Panel/TxtNext")->SetActive(true);
  win.OnFirstFrame();
  EXPECT_TRUE(Button("Panel/TxtNext")->activeSelf()) << "Rand is in no list";
  game.manager().currentLevelName = "EditorToScenes";
  win.OnFirstFrame();
  EXPECT_FALSE(Button("Panel/TxtNext")->activeSelf());
}

TEST_F(PanelWinTest, NextAdvancesTheSavedPositionOfTheListItCameFrom) {
  struct Case {
    const char* why;
    const char* scene;
    bool hiddenCell;
    const char* key;
    // The index before the press and the one expected after it.
    int stored, saved;
  };
  // The position moves on by one but stops at the end: with three classic stages, 0 becomes 1 and
  // 2 stays 2.
  const Case cases[] = {
      {"classic", kFourNodes, false, "PlayerSelected", 0, 1},
      {"classic at the last index", kFourNodes, false, "PlayerSelected", 2, 2},
      {"hidden", kFourNodes, true, "HidePlayerSelected", 0, 1},
      {"challenge", "OfficialScene", false, "HardSelected", 1, 2},
  };
  for (const Case& c : cases) {
    game.manager().scenes = {kFourNodes, "B", "C"};
    game.manager().allHiddenScenes = {"H0", "H1"};
    game.manager().hardScene = {"h001", "h002", "h003"};
    eng::Prefs().SetInt(c.key, c.stored);
    PanelWin& win = Won();
    // The scene name and the cell's hidden flag together choose the key: OfficialScene uses the
    // challenge one, and otherwise the flag decides between hidden and classic.
    SceneSeting::Instance()->openSceneName = c.scene;
    eng::GameObject* cell = game.world().CreateObject("Cell");
    cell->AddComponent<ItemLevel>()->isHidden = c.hiddenCell;
    game.manager().thisItemLevel = cell;
    win.OnWinNextBtn();
    EXPECT_EQ(eng::Prefs().GetInt(c.key), c.saved) << c.why;
    EXPECT_FALSE(win.canClick) << "one button per panel";
    // Next leaves the stage, so the old panel must be gone before the stage is entered for the
    // following row.
    game.run.StepUntil([&] { return game.ui().GetPanelWin() == nullptr; }, 3);
    game.Enter(kFourNodes);
  }
}

TEST_F(PanelWinTest, RetryUndoesTheVerdictsEndlessCreditAndNextGivesItAfterAReplay) {
  // As the verdict left the endless count after a first win at five nodes, four credited.
  PanelWin& win = Won();
  SceneSeting::Instance()->openSceneName = "Rand";
  ManagerGame& manager = game.manager();
  // Six nodes with none credited is what a fifth win at five nodes leaves. The undo goes back to
  // five nodes with four credited, so the same win can be earned again.
  manager.nodeCount = 6;
  manager.randLevel = 0;
  manager.randIsFristWin = true;
  win.OnWinRetryBtn();
  EXPECT_EQ(manager.nodeCount, 5);
  EXPECT_EQ(manager.randLevel, 4);
  EXPECT_FALSE(manager.randIsFristWin);
  EXPECT_TRUE(game.hud()->randRetry);
  // The replay is won; the verdict credits nothing since the flag is down. Next credits it.
  game.run.StepUntil([&] { return game.ui().GetPanelWin() == nullptr; }, 3);
  PanelWin& again = Won();
  // Won() played the four-node stage, so both names are set to the endless scene before Next is
  // pressed.
  manager.currentLevelName = "Rand";
  SceneSeting::Instance()->openSceneName = "Rand";
  // A lowered flag says that this win has not been credited yet. Next then does it: 5 nodes become
  // 6, the level count returns to 0, the new number is saved and the flag goes up.
  manager.randIsFristWin = false;
  eng::Prefs().SetInt("RandNum", 5);
  again.OnWinNextBtn();
  EXPECT_EQ(manager.nodeCount, 6);
  EXPECT_EQ(manager.randLevel, 0);
  EXPECT_EQ(eng::Prefs().GetInt("RandNum"), 6);
  EXPECT_TRUE(manager.randIsFristWin);
}

TEST_F(PanelWinTest, TheUndoAtThreeNodesKeepsTheStoredCount) {
  PanelWin& win = Won();
  SceneSeting::Instance()->openSceneName = "Rand";
  game.manager().nodeCount = 4;
  game.manager().randLevel = 0;
  game.manager().randIsFristWin = true;
  eng::Prefs().SetInt("RandNum", 4);
  win.OnWinRetryBtn();
  // Four nodes go back to three with two credited, one less than the node count as in the test
  // above, while the saved number stays at 4.
  EXPECT_EQ(game.manager().nodeCount, 3);
  EXPECT_EQ(game.manager().randLevel, 2);
  EXPECT_EQ(eng::Prefs().GetInt("RandNum"), 4);
}

TEST_F(PanelWinTest, ASpecialEndlessStageIsNeitherCreditedNorUndone) {
  PanelWin& win = Won();
  // The generator only has to exist in the world with this flag set; the retry then leaves both
  // counters alone although the first-win flag is up.
  game.world().CreateObject("Generator")->AddComponent<RandMod>()->istheSpc = true;
  SceneSeting::Instance()->openSceneName = "Rand";
  game.manager().nodeCount = 5;
  game.manager().randLevel = 4;
  game.manager().randIsFristWin = true;
  win.OnWinRetryBtn();
  EXPECT_EQ(game.manager().nodeCount, 5);
  EXPECT_EQ(game.manager().randLevel, 4);
}

TEST_F(PanelWinTest, WithoutASignInThereIsNoShareButton) {
  game.Overlay("templates/ShareWin.json", R"({"name": "ShareWin", "tag": "PanelWin", "components": [
    {"type": "PanelWin", "shareBtn": "ShareWin/Share"}], "children": [{"name": "Share"}]})");
  game.ui().PanelWinTemplate = {"ShareWin"};
  // Cleared before the stage is won, as the panel settles whether to show its share button when it
  // opens.
  game.manager().isOnline = false;
  ASSERT_TRUE(ui_test::PlayTo(game, kFourNodes, ui_test::kAnswer));
  game.run.StepFrames(1);
  EXPECT_FALSE(game.ui().GetPanelWin()->Find("Share")->activeSelf());
}

// The same fixture on Android in language 1, the code whose labels get their own text and height.
class ChinesePanelWinTest : public PanelWinTest {
 protected:
  ChinesePanelWinTest() : PanelWinTest({eng::PlatformId::Android, 1}) {}
};

TEST_F(ChinesePanelWinTest, LanguageOneShowsItsOwnLabelsRaisedAndTabletsPullTheButtonsIn) {
  // Set before the win, because the panel places its buttons when it opens.
  game.manager().isPad = true;
  Won();
  for (const auto& [path, text] : {std::pair{"Panel/TxtNext", "继续"}, {"Panel/TxtReturn", "返回"}, {"Panel/TxtRetry", "重试"}}) {
    // The label is a std::string, so this compares the characters and not the pointers.
    EXPECT_EQ(Button(path)->GetComponentInChildren<eng::UiText>()->text, text);
    EXPECT_EQ(Button(path)->GetComponent<eng::UiRect>()->anchoredPosition.y, 80) << path;
    EXPECT_EQ(Button(path)->GetComponentInChildren<eng::UiText>()->language, 1);
  }
  // The two outer buttons are placed evenly about the centre, at -320 and 320.
  EXPECT_EQ(Button("Panel/TxtNext")->GetComponent<eng::UiRect>()->anchoredPosition.x, -320);
  EXPECT_EQ(Button("Panel/TxtReturn")->GetComponent<eng::UiRect>()->anchoredPosition.x, 320);
}

}  // namespace
}  // namespace game
