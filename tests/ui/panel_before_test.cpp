// The splash: the UI group fades in, the backdrop turns white, the title opens; a press skips it
// from where it stands, unless the quit question is up.
#include <gtest/gtest.h>

#include "core/manager_game.h"
#include "platform/object.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas_group.h"
#include "platform/world.h"
#include "support/screens_game.h"
#include "ui/manager_ui.h"
#include "ui/panel_level.h"

namespace game {
namespace {

using ui_test::ScreensGame;

// Starts every test at the beginning of the splash. The group's alpha is set to 0 before the
// splash is shown so that the fade has its whole way to go, and one frame is stepped to set it
// running.
class SplashTest : public ::testing::Test {
 public:
  SplashTest() {
    game.Start();
    group()->alpha = 0;
    game.ui().ShowPanelBefore(true);
    game.run.StepFrames(1);
  }
  eng::CanvasGroup* group() { return game.manager().canvasGroup.get(); }
  bool White() { return eng::Camera::Main()->background == eng::Color{1, 1, 1, 1}; }
  bool SplashShown() { return game.ui().panelBefore.get() != nullptr; }

  ScreensGame game;
};

TEST_F(SplashTest, TheGroupFadesInTheBackdropTurnsWhiteAndTheTitleOpens) {
  ASSERT_NE(group(), nullptr);
  game.run.AdvanceSeconds(1.6);
  EXPECT_EQ(group()->alpha, 1);
  // This is about 3.4 s into the splash, with the fade over but the wait not; the next check, at
  // about 4.7 s, finds the backdrop white and the splash gone.
  game.run.AdvanceSeconds(1.8);
  EXPECT_FALSE(White()) << "white only after a 2-s wait";
  game.run.AdvanceSeconds(1.3);
  EXPECT_TRUE(White());
  EXPECT_FALSE(SplashShown());
  EXPECT_EQ(game.manager().GetGameStage(), GameStage::MENU);
  EXPECT_NE(game.ui().panelMenu.get(), nullptr);
}

TEST_F(SplashTest, APressSkipsFromWhereItStandsAndFreesTheListsRipples) {
  // A stage list is opened beneath the splash so that there is a PanelLevel whose hasPanelStop the
  // skip can lower.
  game.manager().SetGameStage(GameStage::LEVEL);
  game.ui().showPanelLevel(true);
  game.run.AdvanceSeconds(0.5);
  PanelLevel* list = PanelLevel::Instance();
  ASSERT_NE(list, nullptr);
  list->hasPanelStop = true;
  game.run.TapAt({0, 0, 0});
  // Read right after the press, about half a second in, while the fade is still short of 1.
  const float stoppedAt = group()->alpha;
  EXPECT_LT(stoppedAt, 1);
  game.run.AdvanceSeconds(1.6);
  EXPECT_EQ(group()->alpha, stoppedAt) << "the fade is stopped, not completed";
  EXPECT_TRUE(White());
  EXPECT_FALSE(SplashShown());
  EXPECT_EQ(game.manager().GetGameStage(), GameStage::MENU);
  EXPECT_FALSE(list->hasPanelStop);
}

TEST_F(SplashTest, APressWhileTheQuitQuestionIsUpIsNotASkip) {
  // The object has nothing but a name and the tag, so the tag alone is what keeps the press from
  // skipping.
  game.Overlay("templates/TestEscape.json", R"({"name": "TestEscape", "tag": "PanelEscape"})");
  game.world().Instantiate("TestEscape");
  game.run.TapAt({0, 0, 0});
  game.run.AdvanceSeconds(1.6);
  EXPECT_EQ(group()->alpha, 1) << "the splash runs on";
  EXPECT_TRUE(SplashShown());
}

}  // namespace
}  // namespace game
