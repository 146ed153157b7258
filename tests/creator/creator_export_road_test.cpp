// The creator's second road through the replay driver: a stage built and tested on the board,
// named and exported, copied out of the output field, pasted into the creator menu and won.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <variant>

#include <gtest/gtest.h>

#include "core/data_names.h"
#include "core/manager_game.h"
#include "creator/panel_creator.h"
#include "platform/headless/input_script.h"
#include "platform/headless/script_player.h"
#include "platform/input/input.h"
#include "platform/object.h"
#include "platform/ui/ui_frame.h"
#include "platform/ui/ui_text_area.h"
#include "platform/world.h"
#include "support/creator_game.h"

namespace game {
namespace {

using creator_test::CreatorGame;

eng::InputScript Script() {
  std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "replays" / "creator_export_road.txt");
  std::ostringstream text;
  text << in.rdbuf();
  auto parsed = eng::ParseInputScript(text.str());
  if (auto* error = std::get_if<std::string>(&parsed)) ADD_FAILURE() << *error;
  auto* script = std::get_if<eng::InputScript>(&parsed);
  return script ? *script : eng::InputScript{};
}

TEST(CreatorExportRoad, BuiltTestedExportedPastedIntoTheMenuAndWon) {
  CreatorGame game(eng::PlatformId::Other, 3);
  game.Start();
  game.OpenCreator();  // as the creator menu's edit cell opens it
  eng::World& world = game.world();
  eng::ScriptPlayer player(Script(), &game.run.input(), [&world](std::string_view path) -> std::optional<eng::Vec2> {
    eng::GameObject* object = world.FindPath(path);
    std::optional<eng::UiBox> box = object ? eng::ScreenRectOf(*object) : std::nullopt;
    return box ? std::optional<eng::Vec2>(box->Center()) : std::nullopt;
  });
  eng::Input::Of(world)->SetSource(&player);
  long long frame = 0;
  const auto runTo = [&](double seconds) {
    const long long until = static_cast<long long>(seconds * eng::kScriptFramesPerSecond);
    game.run.StepFrames(static_cast<int>(until - frame));
    frame = until;
  };

  runTo(20.5);
  EXPECT_FALSE(game.board().isPlaying) << "the test run has ended";
  runTo(24.4);
  const std::string exported = game.board().JsonOutput->GetComponent<eng::UiTextArea>()->Text();
  EXPECT_NE(exported.find(R"("SceneName":"Road")"), std::string::npos) << exported;
  EXPECT_NE(exported.find(R"("rightNum":[3])"), std::string::npos) << exported;
  game.Screenshot("export_road_exported");
  runTo(29.2);
  eng::GameObject* pasted = world.FindPath("Canvas/PanelCreatorMenu/Panel/JsonInput");
  ASSERT_NE(pasted, nullptr) << "the creator menu is back";
  EXPECT_EQ(pasted->GetComponent<eng::UiTextArea>()->Text(), exported) << "copied and pasted through the clipboard";
  game.Screenshot("export_road_menu");
  runTo(30);
  EXPECT_EQ(world.currentSceneName(), scenes::kEditorToScenes);
  runTo(44.9);
  ASSERT_EQ(game.manager().GetGameStage(), GameStage::START) << "the melody has been heard";
  ASSERT_TRUE(game.run.StepUntil([&] { return game.manager().GetGameStage() == GameStage::END; }, 15));
  EXPECT_TRUE(game.manager().gameIsWin);
  EXPECT_EQ(game.manager().WinfinalStar, 3);
  game.run.AdvanceSeconds(2);
  game.Screenshot("export_road_won");
  EXPECT_EQ(player.failures(), 0);
  EXPECT_EQ(player.pendingSteps(), 0u);
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
  eng::Input::Of(world)->SetSource(&game.run.input());
}

}  // namespace
}  // namespace game
