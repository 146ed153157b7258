/*
 * Opens the pause from a running stage and checks what it freezes, how it is left and what its
 * buttons reach. The fixture brings a four-node stage to START, and the tests open the pause with
 * the HUD's button and then find it by its tag. Opening raises hasPanleGameStop on the HUD and
 * resuming lowers it; going back instead runs for two seconds and ends at the stage list. Tests
 * that leave the stage must enter it again before the next pause.
 */
#include "ui/panel_game_stop.h"

#include <gtest/gtest.h>

#include "core/manager_game.h"
#include "core/scene_seting.h"
#include "platform/anim/tweens.h"
#include "platform/object.h"
#include "platform/services.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "platform/url_opener.h"
#include "platform/world.h"
#include "support/screens_game.h"
#include "support/test_stages.h"
#include "ui/manager_ui.h"
#include "ui/panel_game.h"
#include "ui/panel_level.h"

namespace game {
namespace {

using ui_test::ScreensGame;

// The stage and the lists are added before the game starts, and the list template is swapped
// before the stage is entered, so that a later back opens the small test list.
class PauseTest : public ::testing::Test {
 protected:
  PauseTest() {
    ui_test::AddFourNodes(game);
    ui_test::AddTestLists(game);
    game.Start();
    game.ui().PanelLevelTemplate = {"TestList"};
    game.Enter(ui_test::kFourNodes);
    // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
    // used in a constructor.
    EXPECT_TRUE(game.RunUntilStage(GameStage::START, 30));
    game.run.AdvanceSeconds(0.5);
  }
  PanelGameStop* Pause() {
    eng::GameObject* panel = game.world().FindWithTag("PanelGameStop");
    return panel ? panel->GetComponent<PanelGameStop>() : nullptr;
  }
  // A failed ASSERT here leaves only this helper; the calling test goes on.
  void OpenPause() {
    ASSERT_TRUE(game.Click("PanelGames/Frame/Controls/Pause"));
    ASSERT_NE(Pause(), nullptr);
  }

  // Gives -1 when no panel has the tag, which keeps a missing panel apart from one hidden at alpha
  // 0.
  float GroupAlphaOf(const char* tag) {
    eng::GameObject* panel = game.world().FindWithTag(tag);
    return panel ? panel->GetComponent<eng::CanvasGroup>()->alpha : -1;
  }

  ScreensGame game;
};

TEST_F(PauseTest, TweensStandStillWhileThePauseIsOpenEvenThoseStartedMeanwhile) {
  eng::GameObject* dot = game.world().CreateObject("Dot", game.world().FindByName("Canvas"));
  auto* image = dot->AddComponent<eng::UiImage>();
  // The image lies on the canvas, so it is kept from taking the click meant for the pause button.
  image->raycastTarget = false;
  // A linear fade from 1 to 0 over one second stands near 0.75 when the pause opens. Had it run
  // on, the second spent in the pause would have finished it.
  eng::tween::Fade(*image, 0, 1, eng::TweenOptions().WithEase(eng::Ease::Linear));
  game.run.AdvanceSeconds(0.25);
  const float before = image->color.a;
  OpenPause();
  auto* late = game.world().CreateObject("Late")->AddComponent<eng::UiImage>();
  eng::tween::Fade(*late, 0, 0.5);
  game.run.AdvanceSeconds(1);
  EXPECT_NEAR(image->color.a, before, 0.02f);
  // Still exactly at its starting value: a tween begun during the pause does not take even a first
  // step.
  EXPECT_EQ(late->color.a, 1);
  EXPECT_TRUE(game.hud()->hasPanleGameStop);
  ASSERT_TRUE(game.Click("PanelGameStop/Card/Resume"));
  EXPECT_EQ(Pause(), nullptr);
  EXPECT_FALSE(game.hud()->hasPanleGameStop);
  // One second is enough for both, as the first fade has about 0.75 s left and the late one its
  // full 0.5 s.
  game.run.AdvanceSeconds(1);
  EXPECT_EQ(image->color.a, 0);
  EXPECT_EQ(late->color.a, 0);
}

TEST_F(PauseTest, APressOnThePauseNeverReleasesARipple) {
  OpenPause();
  game.run.TapAt({0, 0, 0});
  ASSERT_TRUE(game.Click("PanelGameStop/Card/Resume"));
  // Two frames after the resume give a press kept from the pause the chance to release a ripple,
  // which must not happen.
  game.run.StepFrames(2);
  EXPECT_FALSE(game.manager().isPutWave);
  EXPECT_FALSE(game.world().ExistsTag("NodeWave"));
}

TEST_F(PauseTest, BackArrivesAtTheStageListTwoSecondsLaterFromAnyKindOfStage) {
  for (const char* scene : {ui_test::kFourNodes, "OfficialScene", "Rand", "EditorToScenes"}) {
    // Only the recorded scene name is changed; the stage that is loaded stays the four-node one in
    // every round.
    SceneSeting::Instance()->openSceneName = scene;
    OpenPause();
    // An open win panel has to go as well when the player leaves by this way.
    game.world().CreateObject("OpenWin")->SetTag("PanelWin");
    game.hud()->randRetry = true;
    Pause()->ButtonBack();
    // Resuming once back has been pressed must neither close the pause nor call off the return.
    Pause()->destroyStop();
    EXPECT_NE(Pause(), nullptr) << "resume after back does nothing";
    // The checks at 1.9 s and 2.1 s close in on the two seconds from both sides.
    game.run.AdvanceSeconds(1.9);
    EXPECT_EQ(game.manager().GetGameStage(), GameStage::START) << scene;
    game.run.AdvanceSeconds(0.2);
    EXPECT_EQ(game.manager().GetGameStage(), GameStage::LEVEL) << scene;
    EXPECT_EQ(Pause(), nullptr) << scene;
    EXPECT_EQ(game.world().FindWithTag("PanelWin"), nullptr) << scene;
    EXPECT_TRUE(game.ui().GetPanelLevel()->activeSelf()) << scene;
    EXPECT_TRUE(game.hud()->randRetry) << "this back leaves the endless retry as it was";
    game.Enter(ui_test::kFourNodes);
    ASSERT_TRUE(game.RunUntilStage(GameStage::START, 30));
    game.run.AdvanceSeconds(0.5);
  }
}

TEST_F(PauseTest, TheListPausesStoreLinkOpensTheStorePage) {
  eng::GameObject* pause = game.world().Instantiate("PanelStop", game.world().FindByName("Canvas"));
  ASSERT_NE(pause, nullptr);
  game.run.StepFrames(1);
  ASSERT_TRUE(game.Click("PanelStop/Card/Store"));
  const auto urls = eng::RecordedUrls();
  ASSERT_FALSE(urls.empty());
  EXPECT_EQ(urls.back(), eng::GameSettings().GetString("kamrelStoreLink", ""));
}

// Both limits are exclusive and both must be passed: x above 13.8 and y above 6. The left side
// does not count, however high the press.
TEST(CreditCorner, OnlyPressesBeyondItsEdgesCount) {
  EXPECT_TRUE(InCreditCorner(13.81f, 6.01f));
  EXPECT_FALSE(InCreditCorner(13.8f, 7));
  EXPECT_FALSE(InCreditCorner(14, 6));
  EXPECT_FALSE(InCreditCorner(-14, 7));
}

TEST_F(PauseTest, TenCornerPressesWithinTheWindowShowTheCreditLine) {
  // The credit is written into the options panel's BG/Text, which starts empty and fully
  // transparent so that both the text and its fade can be seen.
  game.Overlay("templates/TestOptions.json", R"({"name": "TestOptions", "tag": "PanelOption",
    "components": [{"type": "UiRect"}], "children": [{"name": "BG", "children": [
      {"name": "Text", "components": [{"type": "UiRect"}, {"type": "UiText", "text": "", "color": "#FFFFFF00"}]}]}]})");
  eng::GameObject* options = game.world().Instantiate("TestOptions", game.world().FindByName("Canvas"));
  auto* credit = options->Find("BG/Text")->GetComponent<eng::UiText>();
  OpenPause();
  for (int i = 0; i < 9; ++i) game.run.TapAt({14, 7.5f, 0});
  game.run.StepFrames(1);
  EXPECT_EQ(credit->text, "");
  game.run.AdvanceSeconds(3.5);  // the window closes; the count starts again
  // Had the nine earlier presses still counted, the first of these would have been the tenth and
  // the line would already show.
  for (int i = 0; i < 9; ++i) game.run.TapAt({14, 7.5f, 0});
  EXPECT_EQ(credit->text, "");
  game.run.TapAt({14, 7.5f, 0});
  game.run.StepFrames(1);
  EXPECT_NE(credit->text.find("Ripplesong"), std::string::npos);
  // The pause is still open here, so this fade runs where ordinary tweens stand still.
  game.run.AdvanceSeconds(0.5);
  EXPECT_GT(credit->color.a, 0.1f) << "the credit fades in over the pause";
}

TEST_F(PauseTest, APickedLanguageRelabelsTheScreenAtOnceAndThePauseShowsAgain) {
  OpenPause();
  eng::UiText* title = game.UiAt("PanelGameStop/Card/Title")->GetComponent<eng::UiText>();
  eng::UiText* resume = game.UiAt("PanelGameStop/Card/Resume/Label")->GetComponent<eng::UiText>();
  EXPECT_EQ(title->text, "Paused");
  ASSERT_TRUE(game.Click("PanelGameStop/Card/Language"));
  // The pause is hidden and not destroyed while the languages are up, so the title and resume
  // pointers stay good for the checks after the choice.
  EXPECT_EQ(GroupAlphaOf("PanelGameStop"), 0);
  ASSERT_TRUE(game.Click("PanelLanguages/Card/Jp"));
  EXPECT_EQ(eng::Prefs().GetInt("Languages"), 4);
  EXPECT_EQ(title->text, "一時停止");
  EXPECT_EQ(title->language, 4);
  EXPECT_EQ(resume->text, "ゲームに戻る");
  EXPECT_EQ(game.world().FindWithTag("PanelLanguage"), nullptr);
  EXPECT_EQ(GroupAlphaOf("PanelGameStop"), 1);
}

}  // namespace
}  // namespace game
