// The first stage's road replayed from tests/ui/replays/first_stage_road.txt through the replay
// driver's script player, with pictures at the moments the script is built around.
#include <filesystem>

#include <gtest/gtest.h>

#include "core/manager_game.h"
#include "platform/object.h"
#include "platform/support/script_road.h"
#include "platform/services.h"
#include "platform/ui/ui_text.h"
#include "platform/world.h"
#include "support/screens_game.h"
#include "ui/manager_ui.h"
#include "ui/panel_game.h"

namespace game {
namespace {

// One continuous run: the RunTo times only rise, from 8 to 53.1 seconds, and each check looks at
// the state the script has reached by then. Moving a check means moving it in the script's time as
// well.
TEST(ReplayRoad, TheFirstStageFromItsMelodyToTheNextStageAndOut) {
  ui_test::ScreensGame game;
  game.Start();
  game.Enter("Level01Water");
  eng::World& world = game.world();
  // The script is found from this source's own path, beside the tests, not among the shipped data.
  test::ScriptRoad road(game.run, std::filesystem::path(__FILE__).parent_path() / "replays" / "first_stage_road.txt");

  road.RunTo(8);
  game.Screenshot("replay_intro");
  road.RunTo(13);
  EXPECT_TRUE(game.hud()->isPlayings) << "listen again plays the melody";
  road.RunTo(25);
  EXPECT_TRUE(world.ExistsTag("PanelGameStop"));
  game.Screenshot("replay_pause");
  road.RunTo(27.5);
  // The script picks English while the pause is open, so the title has to change on the panel
  // already showing.
  EXPECT_EQ(eng::Prefs().GetInt("Languages"), 3);
  EXPECT_EQ(game.UiAt("PanelGameStop/Card/Title")->GetComponent<eng::UiText>()->text, "Paused");
  road.RunTo(29);
  EXPECT_FALSE(world.ExistsTag("PanelGameStop"));
  road.RunTo(39);
  EXPECT_EQ(game.manager().failCount, 1);
  EXPECT_TRUE(world.FindWithTag("FailText")->GetComponent<eng::UiText>()->enabled);
  game.Screenshot("replay_hint");
  road.RunTo(49);
  EXPECT_EQ(game.manager().WinfinalStar, 3);
  ASSERT_NE(game.ui().GetPanelWin(), nullptr);
  game.Screenshot("replay_win");
  road.RunTo(51);
  EXPECT_EQ(world.currentSceneName(), "Level02Water");
  // Checked on both sides of the script's last steps: no quit at 51 seconds, a quit by 53.1.
  EXPECT_FALSE(eng::AppServices().quitRequested);
  road.RunTo(53.1);
  EXPECT_TRUE(eng::AppServices().quitRequested);
  // Without these two checks a step that failed, or one that never came due before 53.1, could go
  // unnoticed as long as the states above still matched.
  EXPECT_EQ(road.player().failures(), 0);
  EXPECT_EQ(road.player().pendingSteps(), 0u);
}

// Nothing is entered from code here: the script itself has to get from the launch to the menu, the
// list and the stage.
TEST(ReplayRoad, TheMenusFromTheLaunchToTheFirstStage) {
  ui_test::ScreensGame game;
  game.Start();
  eng::World& world = game.world();
  test::ScriptRoad road(game.run, std::filesystem::path(__FILE__).parent_path() / "replays" / "menus_road.txt");
  road.RunTo(9);
  EXPECT_EQ(game.manager().GetGameStage(), GameStage::MAINMENU);
  game.Screenshot("replay_menu");
  road.RunTo(13);
  EXPECT_EQ(game.manager().GetGameStage(), GameStage::LEVEL);
  game.Screenshot("replay_list");
  road.RunTo(17);
  EXPECT_EQ(world.currentSceneName(), "Level01Water");
  // The message is evaluated only when the check fails, so front() is not reached on an empty
  // list.
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

}  // namespace
}  // namespace game
