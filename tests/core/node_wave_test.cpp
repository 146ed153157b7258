#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "support/stage_fixture.h"

namespace game {

namespace {

using core_test::GameHarness;

// On a 4:3 window the camera keeps the 16:9 field whole, so the view reaches 8.9 to each side
// (a height of 5 times 4/3 would end at 6.7). A node at x 8.6 is on screen: the ripple that
// reaches it must not have left the view before.
TEST(NodeWave, OnAWindowNarrowerThanTheFieldARippleReachesANodeAtTheSideOfTheView) {
  const eng::ScreenInfo saved = eng::Screen();
  GameHarness game;
  eng::Screen().width = 1440;
  eng::Screen().height = 1080;
  game.AddStageScene("Stage", {{"A", {8.6f, 0, 0}, {0}, {1}}}, 1, false);
  game.StartGame();
  eng::Camera::Main()->fieldAspect = 16.0f / 9;
  game.Enter("Stage");
  ManagerGame& manager = game.manager();
  manager.SetGameStage(GameStage::START);
  game.run.AdvanceSeconds(0.1);
  game.run.TapAt({0, 0, 0});
  EXPECT_TRUE(game.RunUntilStage(GameStage::END, 8));
  EXPECT_TRUE(manager.gameIsWin) << "the ripple reached the node before it left the view";
  eng::Screen() = saved;
}

}  // namespace

}  // namespace game
