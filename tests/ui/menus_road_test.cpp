// The road a player takes from the launch through the menus to a stage and back, headless, in
// each of the four languages, with pictures.
#include <gtest/gtest.h>

#include <string>

#include "core/manager_game.h"
#include "core/scene_seting.h"
#include "platform/anim/animator.h"
#include "platform/object.h"
#include "platform/services.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_list_view.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "platform/world.h"
#include "support/screens_game.h"
#include "ui/item_level.h"
#include "ui/language_change.h"
#include "ui/manager_ui.h"
#include "ui/panel_menu.h"
#include "ui/panel_play_flash.h"
#include "ui/panel_win.h"

namespace game {
namespace {

using ui_test::ScreensGame;

// One row of the suite's parameter table. The code is handed to the game as its starting language
// and is also the number stored under "Languages"; the name ends both the screenshot names and the
// generated test names, so it must be unique and use only letters, digits and underscores.
struct Language {
  int code;
  const char* name;
};

// Each test and language gets a new game. The helpers look their objects up again at every call
// instead of keeping pointers, because the panels they read come and go along the road.
class MenusRoad : public ::testing::TestWithParam<Language> {
 protected:
  // Options() has to be static because it runs before the game member exists; GetParam() can be
  // called there since it is static as well.
  MenusRoad() : game(Options()) {}
  static ScreensGame::Options Options() {
    ScreensGame::Options options;
    options.language = GetParam().code;
    return options;
  }
  // Adds the language to a picture's name, "title" becoming "title_en" for the third row, so the
  // four runs do not write over one another.
  std::string Shot(const std::string& what) { return what + "_" + GetParam().name; }
  // Null once the title has gone, so a test asserts on it before reading the speed.
  eng::Animator* TitleAnimator() {
    eng::GameObject* title = game.ui().GetpanelMenu();
    return title ? title->GetComponent<eng::Animator>() : nullptr;
  }
  // The stage cell a list shows in its middle, or nullptr.
  ItemLevel* MiddleCell(eng::GameObject* panel, std::string_view list) {
    eng::GameObject* view = panel ? panel->Find(std::string(list) + "/ScrollView") : nullptr;
    auto* cells = view ? view->GetComponent<eng::UiListView>() : nullptr;
    if (!cells) return nullptr;
    for (eng::GameObject* cell : cells->Cells()) {
      // Inactive cells are passed over: their rect stays null and the position test below is not
      // reached.
      auto* rect = cell->activeSelf() ? cell->Find("Image")->GetComponent<eng::UiRect>() : nullptr;
      // The centred cell is the one whose image lies less than one unit from x = 0, so 0.4 counts
      // and 1 does not. While a list is still sliding there may be no such cell, which is why
      // callers let time pass first.
      if (rect && std::abs(rect->anchoredPosition.x) < 1) return cell->GetComponent<ItemLevel>();
    }
    return nullptr;
  }
  // Finds the centred cell by the same distance rule as MiddleCell and returns its label. The main
  // menu must be up when this is called; an empty string means that no active cell is near the
  // middle.
  std::string ModeLabel() {
    eng::GameObject* menu = game.ui().GetPanelMainMenu();
    eng::GameObject* view = menu ? menu->Find("MainMenu/ScrollView") : nullptr;
    for (eng::GameObject* cell : view->GetComponent<eng::UiListView>()->Cells()) {
      auto* rect = cell->Find("Image")->GetComponent<eng::UiRect>();
      if (cell->activeSelf() && std::abs(rect->anchoredPosition.x) < 1) return cell->Find("Image/Text")->GetComponent<eng::UiText>()->text;
    }
    return {};
  }
  // A list counts as shown only at full alpha and with input enabled, so one that is still fading
  // is not accepted. A null panel gives false.
  bool ListShown(eng::GameObject* panel) {
    auto* group = panel ? panel->GetComponent<eng::CanvasGroup>() : nullptr;
    return panel && panel->activeInHierarchy() && group && group->alpha == 1 && group->interactable;
  }
  // The tap opens whatever is centred at that moment, so the carousel or list must have come to
  // rest on the wanted cell.
  void TapMiddle() { game.run.TapAt({0, 0, 0}); }
  // Looks the key up in the language in force at the time of the call, so the same key gives the
  // right expectation before and after the language is changed.
  std::string Text(std::string_view key) { return LanguageChange::Instance()->Change(key); }

  ScreensGame game;
};

TEST_P(MenusRoad, FromTheLaunchThroughTheMenusToAStageAndBackToTheTitle) {
  game.Start();
  // The clip cannot play here: the opening still gives the title up, which holds until then.
  ASSERT_NE(TitleAnimator(), nullptr);
  // Speed 0 is how the title is held under the opening; the change to 1 awaited next is its
  // release.
  EXPECT_EQ(TitleAnimator()->speed, 0);
  ASSERT_TRUE(game.run.StepUntil([&] { return TitleAnimator()->speed == 1; }, 3));
  EXPECT_EQ(game.world().FindAllOf<PanelPlayFlash>(true).size(), 0u);
  // Either standby state ends the wait, so one test body serves all four languages.
  ASSERT_TRUE(game.run.StepUntil([&] { return TitleAnimator()->CurrentStateName(0) == "WelcomeStandby" ||
                                              TitleAnimator()->CurrentStateName(0) == "WelcomeStandbyChina"; }, 6));
  game.Screenshot(Shot("title"));

  // Guest play: the agreement first, then the notice once.
  ASSERT_TRUE(game.Click("PanelMenu/OfflineLoginBtn"));
  // Without the agreement the button only brings up the tip. The same button is pressed again once
  // the agreement is ticked, and that press leads to the notice.
  EXPECT_TRUE(game.ui().IsShowTips()) << "the agreement is asked for";
  ASSERT_TRUE(game.Click("PanelTips/Ok"));
  ASSERT_TRUE(game.Click("PanelMenu/Agreement"));
  ASSERT_TRUE(game.Click("PanelMenu/OfflineLoginBtn"));
  ASSERT_TRUE(game.UiAt("PanelMenu/FirstOpenTips")->activeSelf());
  game.Screenshot(Shot("guest_notice"));
  ASSERT_TRUE(game.Click("PanelMenu/FirstOpenTips/Card/Accept"));
  EXPECT_EQ(eng::Prefs().GetInt("FirstInstall"), 1);
  ASSERT_TRUE(game.RunUntilStage(GameStage::MAINMENU, 4));
  // The stage value changes before the screens have finished changing over; the extra second lets
  // the title go and the carousel settle before they are checked.
  game.run.AdvanceSeconds(1);
  EXPECT_EQ(game.ui().GetpanelMenu(), nullptr) << "the title has gone";
  EXPECT_EQ(ModeLabel(), Text("经典"));
  game.Screenshot(Shot("main_menu"));

  // Classic list: one open stage, never played.
  TapMiddle();
  game.run.AdvanceSeconds(2);
  eng::GameObject* list = game.ui().GetPanelLevel();
  ASSERT_TRUE(ListShown(list));
  EXPECT_EQ(game.manager().GetGameStage(), GameStage::LEVEL);
  ItemLevel* first = MiddleCell(list, "Normal");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->nameLevel, "Level01Water");
  // The mark's colour carries the state: full green with little red means never played, while red
  // at 1, checked after the win, means cleared.
  EXPECT_EQ(first->neverPlay->color.g, 1);
  EXPECT_LT(first->neverPlay->color.r, 0.3f) << "never played";
  game.Screenshot(Shot("classic_list"));

  // The first stage, won, then back to the list, which shows it cleared and the next open.
  TapMiddle();
  ASSERT_TRUE(game.run.StepUntil([&] { return game.world().currentSceneName() == "Level01Water"; }, 3));
  ASSERT_TRUE(game.RunUntilStage(GameStage::START, 30));
  // A tap at the stage's own preferred point is the one that earns the three stars expected below.
  ASSERT_TRUE(game.TapAndJudge(SceneSeting::Instance()->preferPoint));
  // The win panel exists before its buttons take presses, so the wait is for canClick and not just
  // for the panel.
  ASSERT_TRUE(game.run.StepUntil([&] {
    eng::GameObject* panel = game.ui().GetPanelWin();
    return panel && panel->GetComponent<PanelWin>()->canClick;
  }, 10));
  EXPECT_EQ(eng::Prefs().GetInt("Level01WaterWinStar"), 3);
  ASSERT_TRUE(game.Click("PanelWin/Panel/TxtReturn"));
  ASSERT_TRUE(game.run.StepUntil([&] { return ListShown(game.ui().GetPanelLevel()); }, 5));
  game.run.AdvanceSeconds(1);
  // One stage was open before the win, so 2 means that the first and the one after it are open.
  EXPECT_EQ(eng::Prefs().GetInt("AllOpenScene"), 2);
  // Fetched again because the earlier pointer belongs to the list as it was before the stage was
  // entered.
  first = MiddleCell(game.ui().GetPanelLevel(), "Normal");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->nameLevel, "Level01Water");
  EXPECT_EQ(first->neverPlay->color.r, 1) << "cleared";
  EXPECT_FALSE(first->clearImage->activeSelf()) << "three stars show no one-star mark";
  game.Screenshot(Shot("classic_list_won"));

  // Back to the menu, on to the challenge list.
  ASSERT_TRUE(game.Click("PanelLevel/Panel/ButtonBack"));
  ASSERT_TRUE(game.RunUntilStage(GameStage::MAINMENU, 3));
  game.run.AdvanceSeconds(1);
  // The wheel turns the carousel under the pointer, so the pointer is placed and given a moment
  // before the first notch.
  game.run.input().MoveTo({960, 540});  // the pointer over the carousel
  game.run.AdvanceSeconds(0.1);
  // The challenge mode is two notches from the classic one, and each notch gets 0.6 s to finish
  // its slide before the next.
  for (int step = 0; step < 2; ++step) {
    game.run.input().Wheel(-1);
    game.run.AdvanceSeconds(0.6);
  }
  EXPECT_EQ(ModeLabel(), Text("挑战"));
  TapMiddle();
  game.run.AdvanceSeconds(2);
  ASSERT_TRUE(ListShown(game.ui().panelHard.get()));
  ItemLevel* challenge = MiddleCell(game.ui().panelHard.get(), "Hard");
  ASSERT_NE(challenge, nullptr);
  EXPECT_EQ(challenge->nameLevel, "h001");
  game.Screenshot(Shot("challenge_list"));

  // Options from the main menu: the language steps on and the menu comes back relabelled.
  ASSERT_TRUE(game.Click("PanelHard/Panel/ButtonBack"));
  ASSERT_TRUE(game.RunUntilStage(GameStage::MAINMENU, 3));
  game.run.AdvanceSeconds(1);
  ASSERT_TRUE(game.Click("PanelMainMenu/Panel/ButtonOption"));
  ASSERT_TRUE(game.run.StepUntil([&] { return game.UiAt("PanelOption") != nullptr; }, 2));
  game.run.AdvanceSeconds(0.6);
  game.Screenshot(Shot("options"));
  // The button steps through codes 1 to 4 and wraps: 1 gives 2, 3 gives 4 and 4 gives 1.
  const int next = GetParam().code % 4 + 1;
  ASSERT_TRUE(game.Click("PanelOption/ButtonLanguage"));
  EXPECT_EQ(eng::Prefs().GetInt("Languages"), next);
  game.run.AdvanceSeconds(0.2);
  game.Screenshot(Shot("options_changed"));
  ASSERT_TRUE(game.Click("PanelOption/ButtonBack"));
  // Both conditions are needed: the menu has to be back and the options panel gone before the
  // label is read.
  ASSERT_TRUE(game.run.StepUntil([&] { return game.ui().GetPanelMainMenu() && game.UiAt("PanelOption") == nullptr; }, 3));
  game.run.AdvanceSeconds(0.8);
  EXPECT_EQ(ModeLabel(), Text("经典")) << "in the new language";

  // Back to the title, which welcomes at once this time.
  ASSERT_TRUE(game.Click("PanelMainMenu/Panel/ButtonBack"));
  ASSERT_TRUE(game.RunUntilStage(GameStage::MENU, 3));
  game.run.AdvanceSeconds(0.2);
  ASSERT_NE(TitleAnimator(), nullptr);
  // Already running after 0.2 s, whereas at the launch it was held at 0, so the opening does not
  // hold the title a second time.
  EXPECT_EQ(TitleAnimator()->speed, 1);
  // The message is built only when the expectation fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

// Writes the results of three perfect wins straight into the saved values and goes to the list
// without the menus, so that the hidden stage count is worked out from them when the list opens.
TEST_P(MenusRoad, ThreePerfectClassicStagesOpenTheFirstHiddenStageBehindTheExtraStageButton) {
  game.Start();
  for (int i = 0; i < 3; ++i) {
    const std::string& stage = game.manager().scenes[static_cast<std::size_t>(i)];
    eng::Prefs().SetInt(stage + "isPerfect", 1);
    eng::Prefs().SetInt(stage + "WinStar", 3);
  }
  // Three stages won plus the next one open, in step with the count of 2 after a single win.
  eng::Prefs().SetInt("AllOpenScene", 4);
  game.manager().SetGameStage(GameStage::LEVEL);
  game.ui().showPanelLevel(true);
  game.run.AdvanceSeconds(1.5);
  // The test stored neither of these two keys; the values come from opening the list with three
  // perfect stages.
  EXPECT_EQ(eng::Prefs().GetInt("AllowOpenHide"), 1);
  EXPECT_EQ(eng::Prefs().GetInt("AllHideOpenScene"), 1);
  eng::GameObject* panel = game.ui().GetPanelLevel();
  EXPECT_EQ(panel->Find("Panel/ButtonExtraStage")->GetComponent<eng::CanvasGroup>()->alpha, 1) << "the button has come in";
  ASSERT_TRUE(game.Click("PanelLevel/Panel/ButtonExtraStage"));
  game.run.AdvanceSeconds(1);
  EXPECT_TRUE(game.ui().nowIsHidden);
  // Both pages belong to the same panel, so the pointer taken above stays good and the button only
  // swaps which page is active.
  EXPECT_FALSE(panel->Find("Normal")->activeSelf());
  ItemLevel* hidden = MiddleCell(panel, "Hide");
  ASSERT_NE(hidden, nullptr);
  EXPECT_EQ(hidden->nameLevel, game.manager().allHiddenScenes.front());
  EXPECT_TRUE(hidden->isHidden);
  game.Screenshot(Shot("hidden_list"));
  ASSERT_TRUE(game.Click("PanelLevel/Panel/ButtonExtraStage"));
  game.run.AdvanceSeconds(1);
  EXPECT_TRUE(panel->Find("Normal")->activeSelf()) << "and back to the classic page";
}

// The codes must run from 1 to 4 without a gap, because the options step in the first test
// computes the next language as code % 4 + 1.
INSTANTIATE_TEST_SUITE_P(Languages, MenusRoad,
                         ::testing::Values(Language{1, "zh_hans"}, Language{2, "zh_hant"}, Language{3, "en"}, Language{4, "ja"}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace game
