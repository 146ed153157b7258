// The road through a shipped stage as a player takes it, on the headless backend, with pictures.
#include <gtest/gtest.h>

#include "core/manager_game.h"
#include "core/scene_seting.h"
#include "platform/anim/animator.h"
#include "platform/object.h"
#include "platform/services.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "platform/world.h"
#include "support/screens_game.h"
#include "support/test_stages.h"
#include "ui/manager_ui.h"
#include "ui/panel_game.h"
#include "ui/panel_win.h"

namespace game {
namespace {

using ui_test::ScreensGame;

constexpr const char* kFirstStage = "Level01Water";
// A tap point that loses the first stage, used wherever a test needs a wrong answer.
constexpr eng::Vec3 kFarFromTheAnswer{-11, 4, 0};

// Holds one game for each test, already started and with the four-node stage added, in the default
// language and size. A test that needs other options builds its own ScreensGame.
class RoadTest : public ::testing::Test {
 protected:
  RoadTest() {
    ui_test::AddFourNodes(game);
    game.Start();
  }
  // Read from the stage that is loaded now, so it must be called after Enter and again after a
  // stage change; once the stage is cleared there is no instance to read.
  eng::Vec3 Answer() { return SceneSeting::Instance()->preferPoint; }
  eng::UiText* Label(std::string_view path) {
    eng::GameObject* at = game.UiAt(path);
    return at ? at->GetComponentInChildren<eng::UiText>(true) : nullptr;
  }
  // Gives null for a missing tag instead of failing, so that a StepUntil condition can ask for the
  // text on frames before it exists.
  eng::UiText* LevelText(const char* tag) {
    eng::GameObject* text = game.world().FindWithTag(tag);
    return text ? text->GetComponent<eng::UiText>() : nullptr;
  }
  // The lit picture's alpha tells whether a star was earned: 1 for a lit star, 0 for an unlit one.
  // The win panel must be up.
  float StarAlpha(const char* star) {
    return game.ui().GetPanelWin()->Find(std::string("Stars/") + star + "/Lit")->GetComponent<eng::UiImage>()->color.a;
  }
  // The panel can exist before it accepts clicks, so both are waited for, in that order; clicking
  // its buttons needs canClick. False after ten seconds without it.
  bool WinPanelReady() {
    return game.run.StepUntil(
        [&] {
          eng::GameObject* panel = game.ui().GetPanelWin();
          return panel && panel->GetComponent<PanelWin>()->canClick;
        },
        10);
  }

  ScreensGame game;
};

TEST_F(RoadTest, AStageFromItsMelodyThroughAPauseALossAndAWinToTheNextStage) {
  game.Enter(kFirstStage);
  // The first half guards the second: until the text exists, the lambda answers false and the game
  // steps on.
  ASSERT_TRUE(game.run.StepUntil([&] { return LevelText("OnLevelLoadText") && LevelText("OnLevelLoadText")->enabled; }, 3));
  game.run.AdvanceSeconds(1.5);
  EXPECT_EQ(LevelText("OnLevelLoadText")->text, "Listen first: the lights sing the melody in turn.");
  game.Screenshot("road_intro");
  ASSERT_TRUE(game.RunUntilStage(GameStage::START, 30));
  game.Screenshot("road_hud");

  // Listen again: the melody replays and the ripple waits for it.
  ASSERT_TRUE(game.Click("PanelGames/Frame/Controls/Listen"));
  EXPECT_TRUE(game.hud()->isPlayings);
  // The replay is played out before the pause is tried, so the two controls are tested apart from
  // each other.
  ASSERT_TRUE(game.run.StepUntil([&] { return !game.hud()->isPlayings; }, 15));

  // Pause and resume.
  ASSERT_TRUE(game.Click("PanelGames/Frame/Controls/Pause"));
  // Pausing and resuming are checked in the world and on the HUD, which keeps a flag of its own
  // that has to fall with the panel.
  ASSERT_TRUE(game.world().ExistsTag("PanelGameStop"));
  game.run.AdvanceSeconds(0.5);
  game.Screenshot("road_pause");
  ASSERT_TRUE(game.Click("PanelGameStop/Card/Resume"));
  EXPECT_FALSE(game.world().ExistsTag("PanelGameStop"));
  EXPECT_FALSE(game.hud()->hasPanleGameStop);

  // A loss: the hint comes with the restart.
  ASSERT_TRUE(game.TapAndJudge(kFarFromTheAnswer));
  EXPECT_FALSE(game.manager().gameIsWin);
  // Nothing is clicked after the loss: the stage has to restart by itself and be ready for a tap
  // within three seconds.
  ASSERT_TRUE(game.RunUntilStage(GameStage::START, 3));
  game.run.AdvanceSeconds(4.5);
  ASSERT_NE(LevelText("FailText"), nullptr);
  EXPECT_TRUE(LevelText("FailText")->enabled);
  // A bound, not an exact alpha, so the check holds while the hint is still changing, but not if
  // it is enabled and nearly invisible.
  EXPECT_GT(LevelText("FailText")->color.a, 0.5f);
  game.Screenshot("road_hint");

  // A perfect win; next opens the following stage and keeps the list's place.
  ASSERT_TRUE(game.TapAndJudge(Answer()));
  EXPECT_EQ(game.manager().WinfinalStar, 3);
  ASSERT_TRUE(WinPanelReady());
  for (const char* star : {"Star1", "Star2", "Star3"}) EXPECT_EQ(StarAlpha(star), 1) << star;
  game.Screenshot("road_win_three_stars");
  // The key is the scene's name followed by isPerfect, so each stage has a flag of its own.
  EXPECT_EQ(eng::Prefs().GetInt("Level01WaterisPerfect"), 1);
  ASSERT_TRUE(game.Click("PanelWin/Panel/TxtNext"));
  ASSERT_TRUE(game.run.StepUntil([&] { return game.world().currentSceneName() == "Level02Water"; }, 3));
  // The list's place counts from zero: Level02Water, the second stage, is 1.
  EXPECT_EQ(eng::Prefs().GetInt("PlayerSelected"), 1);
  EXPECT_FALSE(game.manager().userInfo.empty()) << "the progress was saved";
  ASSERT_TRUE(game.RunUntilStage(GameStage::LISTEN, 1));
  // The old win panel gets a fifth of a second into the new stage before it has to be gone.
  game.run.AdvanceSeconds(0.2);
  EXPECT_EQ(game.ui().GetPanelWin(), nullptr);
}

// Uses the made four-node stage, where the tap that earns one star is known beforehand, unlike in
// a shipped stage.
TEST_F(RoadTest, AOneStarWinShowsOneStarOfThreeAndRetryPlaysTheStageAgain) {
  ASSERT_TRUE(ui_test::WinTo(game, ui_test::kFourNodes, ui_test::kOneStarTap));
  EXPECT_EQ(game.manager().WinfinalStar, 1);
  // A single star lights Star2, not Star1, so the star names do not follow the order in which
  // stars are earned.
  EXPECT_EQ(StarAlpha("Star2"), 1);
  EXPECT_EQ(StarAlpha("Star1"), 0);
  EXPECT_EQ(StarAlpha("Star3"), 0);
  game.Screenshot("road_win_one_star");
  ASSERT_TRUE(game.Click("PanelWin/Panel/TxtRetry"));
  // The retry has to pass through the melody again before the stage can be tapped, so LISTEN is
  // awaited first and START after it.
  ASSERT_TRUE(game.RunUntilStage(GameStage::LISTEN, 3));
  EXPECT_EQ(game.world().currentSceneName(), ui_test::kFourNodes);
  ASSERT_TRUE(game.RunUntilStage(GameStage::START, 30));
  EXPECT_TRUE(game.TapAndJudge(ui_test::kAnswer));
  EXPECT_EQ(game.manager().WinfinalStar, 3);
}

TEST_F(RoadTest, BackFromTheHudAndFromTheWinPanelLeaveTheStage) {
  game.Enter(kFirstStage);
  ASSERT_TRUE(game.RunUntilStage(GameStage::START, 30));
  ASSERT_TRUE(game.Click("PanelGames/Frame/Controls/Back"));
  ASSERT_TRUE(game.RunUntilStage(GameStage::LEVEL, 3));
  // The list's stage is reported first; one more frame is given for the HUD and the stage's
  // objects to go.
  game.run.StepFrames(1);
  EXPECT_EQ(game.ui().GetPanelGame(), nullptr);
  EXPECT_EQ(SceneSeting::Instance(), nullptr) << "the stage was cleared";

  // Entering the same stage again also shows that leaving it by the HUD left it playable; this
  // time it is left from the win panel.
  game.Enter(kFirstStage);
  ASSERT_TRUE(game.RunUntilStage(GameStage::START, 30));
  ASSERT_TRUE(game.TapAndJudge(Answer()));
  ASSERT_TRUE(WinPanelReady());
  ASSERT_TRUE(game.Click("PanelWin/Panel/TxtReturn"));
  ASSERT_TRUE(game.RunUntilStage(GameStage::LEVEL, 3));
}

TEST_F(RoadTest, EscapeTwiceQuits) {
  game.Enter(kFirstStage);
  game.PressBackKey();
  // Half a second is within the two seconds the guard allows between presses, and gives the tip
  // time to show for the picture.
  game.run.AdvanceSeconds(0.5);
  game.Screenshot("road_quit_tip");
  EXPECT_FALSE(eng::AppServices().quitRequested);
  game.PressBackKey();
  EXPECT_TRUE(eng::AppServices().quitRequested);
}

// Not a RoadTest, because the language has to be given when the game is built and the fixture's
// game takes the defaults.
TEST(RoadLanguages, PickingALanguageInThePauseRelabelsTheStageAtOnce) {
  ScreensGame game({eng::PlatformId::Android, 1});
  game.Start();
  game.Enter(kFirstStage);
  ASSERT_TRUE(game.RunUntilStage(GameStage::START, 30));
  // A loss is needed first, because it brings the hint whose text is followed below.
  ASSERT_TRUE(game.TapAndJudge(kFarFromTheAnswer));
  ASSERT_TRUE(game.RunUntilStage(GameStage::START, 3));
  // The pointer is kept over the pick on purpose: the same label has to change its text, not be
  // replaced when the stage is next loaded.
  eng::UiText* hint = game.world().FindWithTag("FailText")->GetComponent<eng::UiText>();
  EXPECT_EQ(hint->text, "涟漪先碰到的光点先响。换个起点再试试。");
  ASSERT_TRUE(game.Click("PanelGames/Frame/Controls/Pause"));
  ASSERT_TRUE(game.Click("PanelGameStop/Card/Language"));
  game.run.AdvanceSeconds(0.3);
  game.Screenshot("road_language_picker");
  ASSERT_TRUE(game.Click("PanelLanguages/Card/En"));
  EXPECT_EQ(hint->text, "The light the ripple reaches first sings first. Try another spot.");
  // The label's own language changes along with its text, so both have to be updated together.
  EXPECT_EQ(hint->language, 3);
  EXPECT_EQ(game.UiAt("PanelGameStop/Card/Title")->GetComponent<eng::UiText>()->text, "Paused");
  game.Screenshot("road_pause_after_english");
}

}  // namespace
}  // namespace game
