// The creator's second road through the replay driver: a stage built and tested on the board,
// named and exported, copied out of the output field, pasted into the creator menu and won.
#include <filesystem>

#include <gtest/gtest.h>

#include "core/data_names.h"
#include "core/manager_game.h"
#include "creator/panel_creator.h"
#include "platform/object.h"
#include "platform/support/script_road.h"
#include "platform/ui/ui_text_area.h"
#include "platform/world.h"
#include "support/creator_game.h"

namespace game {
namespace {

using creator_test::CreatorGame;

TEST(CreatorExportRoad, BuiltTestedExportedPastedIntoTheMenuAndWon) {
  CreatorGame game(eng::PlatformId::Other, 3);
  game.Start();
  game.OpenCreator();  // as the creator menu's edit cell opens it
  eng::World& world = game.world();
  test::ScriptRoad road(game.run, std::filesystem::path(__FILE__).parent_path() / "replays" / "creator_export_road.txt");

  road.RunTo(20.5);
  EXPECT_FALSE(game.board().isPlaying) << "the test run has ended";
  road.RunTo(24.4);
  const std::string exported = game.board().JsonOutput->GetComponent<eng::UiTextArea>()->Text();
  EXPECT_NE(exported.find(R"("SceneName":"Road")"), std::string::npos) << exported;
  EXPECT_NE(exported.find(R"("rightNum":[3])"), std::string::npos) << exported;
  game.Screenshot("export_road_exported");
  road.RunTo(29.2);
  eng::GameObject* pasted = world.FindPath("Canvas/PanelCreatorMenu/Panel/JsonInput");
  ASSERT_NE(pasted, nullptr) << "the creator menu is back";
  EXPECT_EQ(pasted->GetComponent<eng::UiTextArea>()->Text(), exported) << "copied and pasted through the clipboard";
  game.Screenshot("export_road_menu");
  road.RunTo(30);
  EXPECT_EQ(world.currentSceneName(), scenes::kEditorToScenes);
  road.RunTo(44.9);
  ASSERT_EQ(game.manager().GetGameStage(), GameStage::START) << "the melody has been heard";
  ASSERT_TRUE(game.run.StepUntil([&] { return game.manager().GetGameStage() == GameStage::END; }, 15));
  EXPECT_TRUE(game.manager().gameIsWin);
  EXPECT_EQ(game.manager().WinfinalStar, 3);
  game.run.AdvanceSeconds(2);
  game.Screenshot("export_road_won");
  EXPECT_EQ(road.player().failures(), 0);
  EXPECT_EQ(road.player().pendingSteps(), 0u);
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

}  // namespace
}  // namespace game
