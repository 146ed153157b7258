// The first stage's road replayed from tests/ui/replays/first_stage_road.txt through the replay
// driver's script player, with pictures at the moments the script is built around.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <variant>

#include <gtest/gtest.h>

#include "core/manager_game.h"
#include "platform/headless/input_script.h"
#include "platform/headless/script_player.h"
#include "platform/input/input.h"
#include "platform/object.h"
#include "platform/services.h"
#include "platform/ui/ui_frame.h"
#include "platform/ui/ui_text.h"
#include "platform/world.h"
#include "support/screens_game.h"
#include "ui/manager_ui.h"
#include "ui/panel_game.h"

namespace game {
namespace {

eng::InputScript RoadScript(const char* file = "first_stage_road.txt") {
  std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "replays" / file);
  std::ostringstream text;
  text << in.rdbuf();
  auto parsed = eng::ParseInputScript(text.str());
  if (auto* error = std::get_if<std::string>(&parsed)) ADD_FAILURE() << *error;
  auto* script = std::get_if<eng::InputScript>(&parsed);
  return script ? *script : eng::InputScript{};
}

long long Frame(double seconds) { return static_cast<long long>(seconds * eng::kScriptFramesPerSecond); }

TEST(ReplayRoad, TheFirstStageFromItsMelodyToTheNextStageAndOut) {
  ui_test::ScreensGame game;
  game.Start();
  game.Enter("Level01Water");
  eng::World& world = game.world();
  eng::ScriptPlayer player(RoadScript(), &game.run.input(), [&world](std::string_view path) -> std::optional<eng::Vec2> {
    eng::GameObject* object = world.FindPath(path);
    std::optional<eng::UiBox> box = object ? eng::ScreenRectOf(*object) : std::nullopt;
    return box ? std::optional<eng::Vec2>(box->Center()) : std::nullopt;
  });
  eng::Input::Of(world)->SetSource(&player);
  long long frame = 0;
  const auto runTo = [&](double seconds) {
    const long long until = Frame(seconds);
    game.run.StepFrames(static_cast<int>(until - frame));
    frame = until;
  };

  runTo(8);
  game.Screenshot("replay_intro");
  runTo(13);
  EXPECT_TRUE(game.hud()->isPlayings) << "listen again plays the melody";
  runTo(25);
  EXPECT_TRUE(world.ExistsTag("PanelGameStop"));
  game.Screenshot("replay_pause");
  runTo(27.5);
  EXPECT_EQ(eng::Prefs().GetInt("Languages"), 3);
  EXPECT_EQ(game.UiAt("PanelGameStop/Card/Title")->GetComponent<eng::UiText>()->text, "Paused");
  runTo(29);
  EXPECT_FALSE(world.ExistsTag("PanelGameStop"));
  runTo(39);
  EXPECT_EQ(game.manager().failCount, 1);
  EXPECT_TRUE(world.FindWithTag("FailText")->GetComponent<eng::UiText>()->enabled);
  game.Screenshot("replay_hint");
  runTo(49);
  EXPECT_EQ(game.manager().WinfinalStar, 3);
  ASSERT_NE(game.ui().GetPanelWin(), nullptr);
  game.Screenshot("replay_win");
  runTo(51);
  EXPECT_EQ(world.currentSceneName(), "Level02Water");
  EXPECT_FALSE(eng::AppServices().quitRequested);
  runTo(53.1);
  EXPECT_TRUE(eng::AppServices().quitRequested);
  EXPECT_EQ(player.failures(), 0);
  EXPECT_EQ(player.pendingSteps(), 0u);
  eng::Input::Of(world)->SetSource(&game.run.input());
}

TEST(ReplayRoad, TheMenusFromTheLaunchToTheFirstStage) {
  ui_test::ScreensGame game;
  game.Start();
  eng::World& world = game.world();
  eng::ScriptPlayer player(RoadScript("menus_road.txt"), &game.run.input(), [&world](std::string_view path) -> std::optional<eng::Vec2> {
    eng::GameObject* object = world.FindPath(path);
    std::optional<eng::UiBox> box = object ? eng::ScreenRectOf(*object) : std::nullopt;
    return box ? std::optional<eng::Vec2>(box->Center()) : std::nullopt;
  });
  eng::Input::Of(world)->SetSource(&player);
  game.run.StepFrames(static_cast<int>(Frame(9)));
  EXPECT_EQ(game.manager().GetGameStage(), GameStage::MAINMENU);
  game.Screenshot("replay_menu");
  game.run.StepFrames(static_cast<int>(Frame(13) - Frame(9)));
  EXPECT_EQ(game.manager().GetGameStage(), GameStage::LEVEL);
  game.Screenshot("replay_list");
  game.run.StepFrames(static_cast<int>(Frame(17) - Frame(13)));
  EXPECT_EQ(world.currentSceneName(), "Level01Water");
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

}  // namespace
}  // namespace game
