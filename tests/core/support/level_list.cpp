/*
 * Gives tests a three-stage classic list and plays stages from it. AddClassicList registers the
 * template and scenes the other two refer to, ShowClassicList needs the start scene loaded and
 * puts the panel up under the UI object, and WinFromList looks its cell up in that panel, so they
 * are called in this order.
 */
#include "support/level_list.h"

#include <gtest/gtest.h>

#include "platform/world.h"
#include "ui/manager_ui.h"

namespace game {

namespace core_test {
namespace {

const char* const kLevels = R"({"name": "Levels", "tag": "PanelLevel", "components": [{"type": "CanvasGroup"}],
  "children": [{"name": "Normal", "components": [{"type": "LevelScene"}], "children": [
    {"name": "f1", "tag": "ItemLevel", "components": [{"type": "ItemLevel", "nameLevel": "f1"}]},
    {"name": "w1", "tag": "ItemLevel", "components": [{"type": "ItemLevel", "nameLevel": "w1"}]},
    {"name": "w2", "tag": "ItemLevel", "components": [{"type": "ItemLevel", "nameLevel": "w2"}]}]}]})";

}  // namespace

void AddClassicList(GameHarness& game) {
  game.data.Template("Levels", kLevels);
  for (const char* stage : {"f1", "w1", "w2"}) game.AddStageScene(stage, {{"A", {2, 0, 0}, {0}, {1}, "C2"}}, 1, false);
}

void ShowClassicList(GameHarness& game) {
  ManagerUI* ui = ManagerUI::Instance();
  // A failed ASSERT returns from this helper only; the calling test goes on running.
  ASSERT_NE(ui, nullptr) << "no UI manager: the start scene is not up";
  ui->PanelLevelTemplate = {"Levels"};
  game.manager().SetGameStage(GameStage::LEVEL);
  ui->SetStage(ManagerUI::UIStage::LEVEL);
  game.run.StepFrames(1);
}

bool WinFromList(GameHarness& game, const std::string& stage) {
  ManagerGame& manager = game.manager();
  manager.thisItemLevel = game.world().FindPath("UI/Levels/Normal/" + stage);
  game.Enter(stage);
  game.run.StepFrames(1);
  manager.SetGameStage(GameStage::START);
  game.run.AdvanceSeconds(0.1);
  game.run.TapAt({0, 0, 0});
  // Running out of the 4 seconds and ending without a win both give false.
  return game.RunUntilStage(GameStage::END, 4) && manager.gameIsWin;
}

}  // namespace core_test

}  // namespace game
