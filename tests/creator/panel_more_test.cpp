// The creator menu: its way back once, the options button, a pasted level played at once, and
// the nickname dialog with the game's own check of a name.
#include <gtest/gtest.h>

#include "core/data_names.h"
#include "core/manager_game.h"
#include "creator/data_names.h"
#include "creator/nickname_rule.h"
#include "creator/panel_more.h"
#include "platform/anim/animator.h"
#include "platform/object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_input_field.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/ui_text_area.h"
#include "platform/world.h"
#include "support/creator_game.h"
#include "ui/manager_ui.h"
#include "ui/panel_option.h"

namespace game {
namespace {

using creator_test::CreatorGame;

// A level with one C3 node at (3, 0) and its answer at (0, 0). The coordinates are strings holding
// numbers, while members such as m and Degree are plain numbers. The adjacent raw strings join
// into one text without spaces.
constexpr std::string_view kLevel =
    R"({"stage1":{"lights":{"0":{"x":"3","y":"0","m":0,"a":"C3","ty":"lightDefines.Normal","tm":0,)"
    R"("rightTimes":["1.5"],"rightNum":[1]}},"answer":{"answerX":"0","answerY":"0","Degree":1,)"
    R"("SceneName":"one","PlayerName":"","hasLumo":1}}})";

// Opens the menu through the UI manager's stage and gives it two frames to appear. If it does not,
// the fatal assertion in SetUp skips the test body, so menu() may dereference the instance
// unchecked.
class CreatorMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    ManagerUI::Instance()->SetStage(ManagerUI::UIStage::CREATORMENU);
    game.run.StepFrames(2);
    ASSERT_NE(PanelMore::Instance(), nullptr);
  }
  PanelMore& menu() { return *PanelMore::Instance(); }
  // The object must exist and carry a canvas group; neither is checked.
  eng::CanvasGroup& Group(eng::GameObject* object) { return *object->GetComponent<eng::CanvasGroup>(); }
  eng::UiInputField& NameField() { return *menu().NamePanel->Find(paths::kUserName)->GetComponent<eng::UiInputField>(); }
  // Tells whether the level list is free or held back by the nickname dialog, judged by its
  // group's interactable flag alone.
  bool ListTakesInput() { return Group(menu().object().Find(paths::kMoreScroller)).interactable; }
  CreatorGame game;
};

// Samples the exit at 0.6, 0.9 and 1.3 s after the click. The menu is already marked as leaving at
// the first, still exists at the second and is gone at the third, so its removal falls in the last
// 0.4 s.
TEST_F(CreatorMenu, TheWayBackStartsOnceAndLeadsToTheMainMenu) {
  // A reference that turns false when the menu is destroyed; a raw pointer could not be asked
  // afterwards.
  eng::ObjectRef root = &menu().object();
  ASSERT_TRUE(game.run.ClickUi("Canvas/PanelCreatorMenu/Back"));
  game.run.AdvanceSeconds(0.6);
  EXPECT_TRUE(menu().isOut);
  EXPECT_FALSE(game.ui().isFirstOpen);
  game.run.AdvanceSeconds(0.3);
  EXPECT_TRUE(root) << "it waits 0.5 s after the animation";
  game.run.AdvanceSeconds(0.4);
  EXPECT_FALSE(root);
  EXPECT_EQ(game.manager().GetGameStage(), GameStage::MAINMENU);
}

// Runs three pastes through one menu, ordered so that the one that changes the scene comes last.
// The first two must leave the menu alive for the next.
TEST_F(CreatorMenu, AnEmptyPasteDoesNothingAValidOnePlaysInItsSceneAndABadOneLeavesTheMenu) {
  eng::ObjectRef root = &menu().object();
  auto& field = *menu().object().Find(paths::kMenuJsonInput)->GetComponent<eng::UiTextArea>();
  menu().OpenParser();
  menu().EnterParser();
  game.run.StepFrames(1);
  EXPECT_TRUE(root);
  // This is well-formed JSON, so it gets past parsing and is refused for its content.
  field.SetText("{\"stage1\":{\"lights\":{\"0\":{\"x\":\"nan\"}},\"answer\":{}}}");
  // Emptied so that the single error counted below belongs to this paste.
  game.errors.clear();
  menu().EnterParser();
  game.run.StepFrames(1);
  EXPECT_TRUE(root) << "a refused text changes no scene";
  EXPECT_EQ(game.errors.size(), 1u);
  field.SetText(std::string(kLevel));
  menu().EnterParser();
  game.run.StepFrames(2);
  EXPECT_FALSE(root);
  EXPECT_EQ(game.world().currentSceneName(), scenes::kEditorToScenes);
}

// The lock is checked before any more time is advanced, so a second press cannot get through
// during the changeover. The menu itself may stay up to 0.7 s longer.
TEST_F(CreatorMenu, TheOptionsButtonLocksTheMenuAndHandsOverToTheOptionsThatComeBackHere) {
  eng::ObjectRef root = &menu().object();
  ASSERT_TRUE(game.run.ClickUi("Canvas/PanelCreatorMenu/ButtonOption"));
  EXPECT_FALSE(Group(root.get()).interactable);
  EXPECT_FALSE(Group(root.get()).blocksRaycasts);
  game.run.AdvanceSeconds(0.7);
  EXPECT_FALSE(root) << "the options take the menu's place";
  eng::GameObject* options = game.world().FindWithTag("PanelOption");
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(options->GetComponent<PanelOption>()->whocalling, kCallerCreatorMenu) << "its back leads to the creator menu";
}

// Takes one dialog through an empty name, one that is too long and a good one. The waits of 1.1 s
// let a fade finish before its alpha is read.
TEST_F(CreatorMenu, TheNicknameDialogChecksTheNameAndAnAcceptedOneFreesTheList) {
  menu().ChangeNickName();
  game.run.AdvanceSeconds(1.1);
  EXPECT_FLOAT_EQ(Group(menu().NamePanel.get()).alpha, 1);
  EXPECT_FALSE(ListTakesInput());
  auto* tip = menu().Tips->GetComponent<eng::UiText>();
  const std::string tipText = tip->text;
  NameField().SetText("");
  menu().ChangeNameBtn();
  game.run.AdvanceSeconds(1.1);
  EXPECT_GT(tip->color.a, 0.9f) << "an empty name shows the tip";
  EXPECT_EQ(tip->text, tipText) << "without changing it";
  // Brings the time since the press to 4.3 s, by which the tip has faded out again by itself.
  game.run.AdvanceSeconds(3.2);
  EXPECT_LT(tip->color.a, 0.1f);
  // Two characters over the limit of 16. This refusal changes the tip's text, whereas the empty
  // name only showed it.
  NameField().SetText(std::string(18, 'x'));
  menu().ChangeNameBtn();
  game.run.StepFrames(2);
  EXPECT_TRUE(game.manager().GetNickName().empty());
  EXPECT_NE(tip->text, tipText) << "the refusal shows";
  NameField().SetText("小溪");
  menu().ChangeNameBtn();
  EXPECT_TRUE(game.manager().GetNickName().empty()) << "the verdict is applied on the next frame";
  game.run.StepFrames(1);
  EXPECT_EQ(game.manager().GetNickName(), "小溪");
  // Input is cut off as soon as the verdict is applied, while the panel remains visible until its
  // fade ends.
  EXPECT_FALSE(Group(menu().NamePanel.get()).interactable);
  EXPECT_TRUE(ListTakesInput()) << "an accepted name frees the list";
  game.run.AdvanceSeconds(1.1);
  EXPECT_FLOAT_EQ(Group(menu().NamePanel.get()).alpha, 0);
}

// A verdict is only stored when dispatched and is applied on the next frame, so "refused" replaces
// "ok" before "first" could become the name. The list stays locked until the cancel, which frees
// it without waiting for a frame.
TEST_F(CreatorMenu, TwoVerdictsInOneFrameOnlyTheSecondCountsAndCancelFreesTheList) {
  menu().ChangeNickName();
  menu().enterNickName = "first";
  menu().DispatchNickName("ok");
  menu().DispatchNickName("refused");
  game.run.StepFrames(1);
  EXPECT_TRUE(game.manager().GetNickName().empty());
  EXPECT_FALSE(ListTakesInput());
  menu().CanelChangeName();
  EXPECT_TRUE(ListTakesInput());
}

TEST(NickNameRule, OneToSixteenPrintableCharactersNotAllSpaces) {
  struct Case {
    std::string name;
    bool ok;
  };
  // Length is counted in characters, not bytes: the Chinese name of 16 characters takes 48 bytes
  // in UTF-8 and passes, while 17 ASCII letters fail. A space is allowed between other characters
  // but not alone, and bytes that are not valid UTF-8 are refused.
  const Case cases[] = {
      {"a", true}, {"小溪", true}, {std::string(16, 'x'), true}, {std::string(17, 'x'), false},
      {"十六个字十六个字十六个字十六个字", true}, {"", false}, {"   ", false}, {"a\nb", false},
      {"a\tb", false}, {"\xff\xfe", false}, {"名 字", true},
  };
  for (const Case& c : cases) EXPECT_EQ(NickNameVerdict(c.name) == "ok", c.ok) << c.name;
}

}  // namespace
}  // namespace game
