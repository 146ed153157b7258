/*
 * Checks when level texts appear, fade and leave. Most tests write text entries as JSON into the
 * four-node stage, enter it, and then drive it with time, taps and stage changes; the FailHint
 * test calls TextShow directly on a bare object. Two things are read from a label: enabled says
 * whether the text is shown, and the alpha of its color says how far a fade has got, so a text can
 * be enabled and still invisible.
 */
#include "ui/level_text.h"

#include <gtest/gtest.h>

#include "core/manager_game.h"
#include "platform/object.h"
#include "platform/ui/ui_text.h"
#include "platform/world.h"
#include "support/screens_game.h"
#include "support/test_stages.h"
#include "ui/text_manage.h"

namespace game {
namespace {

using ui_test::ScreensGame;

// A level text entry as the stage maker writes it.
std::string TextEntry(const std::string& name, const std::string& tag, const std::string& kind,
                      const std::string& more = "", const std::string& kindFields = "") {
  // The strings more and kindFields are pasted inside the objects of TextShowAnimation and of the
  // kind, after their type, so a non-empty one has to begin with a comma, as in ', "isEndOut":
  // true'.
  return R"({"name": ")" + name + R"(", "tag": ")" + tag + R"(", "components": [
    {"type": "UiRect", "sizeDelta": [1400, 110]}, {"type": "UiText", "text": "暂停", "size": 36},
    {"type": "TextFont"}, {"type": "LoadCSVDara_debug"}, {"type": "TextShowAnimation")" + more + R"(},
    {"type": "TextManage"}, {"type": ")" + kind + "\"" + kindFields + "}]}";
}

class LevelTextTest : public ::testing::Test {
 protected:
  explicit LevelTextTest(const std::string& texts) {
    // The texts are part of the stage's data, so they are added before the stage is entered.
    ui_test::AddFourNodes(game, ui_test::kFourNodes, texts);
    game.Start();
    game.Enter(ui_test::kFourNodes);
    game.run.StepFrames(1);  // the texts' first frame hides them
  }
  // The name is looked up afresh at each call, so a text that has been removed gives null instead
  // of a stale pointer.
  eng::GameObject* Text(const char* name) { return game.world().FindByName(name, true); }
  eng::UiText* Label(const char* name) {
    eng::GameObject* text = Text(name);
    return text ? text->GetComponent<eng::UiText>() : nullptr;
  }

  ScreensGame game;
};

class IntroTextTest : public LevelTextTest {
 protected:
  IntroTextTest() : LevelTextTest(TextEntry("Intro", "OnLevelLoadText", "OnLevelLoadText")) {}
};

TEST_F(IntroTextTest, ShowsIntoTheMelodyFadesTwoSecondsLaterAndGoesAtFour) {
  // The fixture has already run one frame since entering, so one frame's time is taken off to get
  // the moment of entry.
  const double listen = game.world().time().time - game.run.dt();
  ASSERT_NE(Label("Intro"), nullptr);
  ASSERT_NE(Text("Intro")->parent(), nullptr);
  EXPECT_EQ(Text("Intro")->parent()->name(), "Canvas");
  EXPECT_EQ(Label("Intro")->text, "Paused") << "its caption is translated";
  ASSERT_TRUE(game.run.StepUntil([&] { return Label("Intro")->enabled; }, 2));
  const double shown = game.world().time().time;
  EXPECT_NEAR(shown - listen, 0.8, 0.05);
  // The samples lie on both sides of the fade's start at 2 s: 1.9 s after showing the alpha is
  // still high, and at 3.4 s it is falling but the text has not yet gone.
  game.run.AdvanceSeconds(1.9);
  const float risen = Label("Intro")->color.a;
  EXPECT_GT(risen, 0.5f);
  game.run.AdvanceSeconds(1.5);
  EXPECT_LT(Label("Intro")->color.a, risen) << "fading out";
  ASSERT_TRUE(game.run.StepUntil([&] { return Text("Intro") == nullptr; }, 2));
  EXPECT_NEAR(game.world().time().time - shown, 4, 0.05);
}

TEST(FailHint, ShowsAtTheCountedLossesOnly) {
  struct Case {
    int failureTimes;
    bool afterTimesShow;
    std::vector<int> shownAt;  // losses 1 to 4
  };
  // With failureTimes 0 the hint shows at every loss. With 2 it shows at the second loss alone, or
  // from the second on when afterTimesShow is set.
  const Case cases[] = {
      {0, false, {1, 2, 3, 4}},
      {2, false, {2}},
      {2, true, {2, 3, 4}},
  };
  for (const Case& c : cases) {
    ScreensGame game;
    game.Start();
    eng::GameObject* object = game.world().CreateObject("Hint");
    auto* label = object->AddComponent<eng::UiText>();
    auto* hint = object->AddComponent<IsFailText>();
    hint->failureTimes = c.failureTimes;
    hint->afterTimesShow = c.afterTimesShow;
    game.run.StepFrames(1);
    std::vector<int> shown;
    for (int loss = 1; loss <= 4; ++loss) {
      // Switched off before each loss, so that shown lists only the losses whose own TextShow call
      // enabled the label.
      label->enabled = false;
      hint->TextShow(loss);
      if (label->enabled) shown.push_back(loss);
    }
    EXPECT_EQ(shown, c.shownAt) << c.failureTimes << (c.afterTimesShow ? " and after" : "");
    EXPECT_FALSE(hint->isDestroy) << "a hint stays unless marked";
  }
}

// The stage carries three texts: a standby text, a fail hint without a mark, and a fail hint with
// isDestroy set. Comparing the two hints shows what the mark changes at a restart.
class StandbyAndHintTest : public LevelTextTest {
 protected:
  StandbyAndHintTest()
      : LevelTextTest(TextEntry("Standby", "StandbyText", "NodeStandbyText") + "," +
                      TextEntry("Hint", "FailText", "IsFailText") + "," +
                      TextEntry("Marked", "FailText", "IsFailText", "", R"(, "isDestroy": true)")) {}
};

TEST_F(StandbyAndHintTest, TheStandbyShowsWithTheLastNoteAndAHintAtALossComesBackAfterTheRestart) {
  ASSERT_TRUE(game.run.StepUntil([&] { return Label("Standby")->enabled; }, 10));
  EXPECT_EQ(game.manager().GetGameStage(), GameStage::LISTEN);
  ASSERT_TRUE(game.RunUntilStage(GameStage::START, 5));
  ASSERT_TRUE(game.TapAndJudge(ui_test::kLosingTap));
  EXPECT_TRUE(Label("Hint")->enabled) << "the lose presentation shows the hint";
  EXPECT_EQ(Label("Hint")->color.a, 0) << "no fade-in while the stage is END";
  ASSERT_TRUE(game.RunUntilStage(GameStage::START, 2));
  // The restart comes about 1 s after the loss, so this wait ends near 6 s after it: past the
  // arming at 4 s, with time left for the alpha to rise above 0.5.
  game.run.AdvanceSeconds(5);
  EXPECT_TRUE(Label("Hint")->enabled) << "unmarked: the restart keeps it";
  EXPECT_GT(Label("Hint")->color.a, 0.5f) << "armed again 4 s after the loss";
}

TEST_F(StandbyAndHintTest, AWonStageFadesItsTextsOutUnlessTheyStayToTheEnd) {
  ASSERT_TRUE(game.RunUntilStage(GameStage::START, 10));
  // No loss has shown the hint here, so it is enabled by hand and given 4 s to fade in before the
  // win.
  Label("Hint")->enabled = true;
  game.run.AdvanceSeconds(4);
  ASSERT_GT(Label("Hint")->color.a, 0.8f);
  ASSERT_TRUE(game.TapAndJudge(ui_test::kAnswer));
  game.run.AdvanceSeconds(2);
  EXPECT_LT(Label("Hint")->color.a, 0.2f);
}

TEST(WinText, StaysToTheEndWhenMarkedSo) {
  ScreensGame game;
  ui_test::AddFourNodes(game, ui_test::kFourNodes,
                        TextEntry("Stay", "FailText", "IsFailText", R"(, "isEndOut": true)"));
  game.Start();
  game.Enter(ui_test::kFourNodes);
  ASSERT_TRUE(game.RunUntilStage(GameStage::START, 10));
  auto* label = game.world().FindByName("Stay", true)->GetComponent<eng::UiText>();
  label->enabled = true;
  game.run.AdvanceSeconds(4);
  const float shown = label->color.a;
  ASSERT_TRUE(game.TapAndJudge(ui_test::kAnswer));
  game.run.AdvanceSeconds(2);
  // The steps match those of the unmarked hint, whose alpha falls below 0.2 in the same 2 s; here
  // it may move by no more than 0.05.
  EXPECT_NEAR(label->color.a, shown, 0.05f);
}

TEST_F(StandbyAndHintTest, TheRestartHidesTheMarkedTextsASecondLater) {
  ASSERT_TRUE(game.run.StepUntil([&] { return Label("Standby")->enabled; }, 10));
  // The standby text reports the mark although its entry has no isDestroy field, while a fail hint
  // without the field does not.
  EXPECT_TRUE(Text("Standby")->GetComponent<TextManage>()->GetIsDestroy());
  EXPECT_FALSE(Text("Hint")->GetComponent<TextManage>()->GetIsDestroy());
  ASSERT_TRUE(game.RunUntilStage(GameStage::START, 5));
  ASSERT_TRUE(game.TapAndJudge(ui_test::kLosingTap));
  EXPECT_TRUE(Text("Marked")->GetComponent<TextManage>()->GetIsDestroy());
  ASSERT_TRUE(game.RunUntilStage(GameStage::START, 2));
  ASSERT_TRUE(Label("Marked")->enabled) << "shown by the loss";
  // The two waits enclose the 1 s delay: still shown at 0.9 s, hidden by 1.1 s.
  game.run.AdvanceSeconds(0.9);
  EXPECT_TRUE(Label("Marked")->enabled);
  game.run.AdvanceSeconds(0.2);
  EXPECT_FALSE(Label("Marked")->enabled) << "hidden 1 s after the restart";
  EXPECT_TRUE(Label("Hint")->enabled);
}

TEST_F(StandbyAndHintTest, LeavingTheStageRemovesItsTexts) {
  // Leaving for the level list removes both texts, whether they report the mark or not, unlike a
  // restart, which keeps the unmarked one.
  game.manager().SetGameStage(GameStage::LEVEL);
  game.run.StepFrames(1);
  EXPECT_EQ(Text("Standby"), nullptr);
  EXPECT_EQ(Text("Hint"), nullptr);
}

}  // namespace
}  // namespace game
