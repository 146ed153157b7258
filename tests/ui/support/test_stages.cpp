/*
 * Lays a small stage and two stage lists over the shipped data, and plays a stage up to its
 * verdict. The Add functions only store files in the ScreensGame, so they come before the load
 * that reads them. WinTo builds on PlayTo, which enters the stage, waits and taps.
 */
#include "support/test_stages.h"

#include "core/manager_game.h"
#include "platform/component_type.h"
#include "support/test_scroller.h"
#include "ui/manager_ui.h"
#include "ui/panel_win.h"

namespace game::ui_test {

// At 2 units a second an edge starting at x 0 is 2 units, or one second, further on at each node,
// which matches the times 0, 1, 2, 3.
void AddFourNodes(ScreensGame& game, const std::string& name, const std::string& moreObjects) {
  game.AddStage(name,
                {{"Node01", {2, 0, -1}, 0, 1}, {"Node02", {4, 0, -1}, 1, 2}, {"Node03", {6, 0, -1}, 2, 3},
                 {"Node04", {8, 0, -1}, 3, 4}},
                kAnswer, 0.1f, moreObjects);
}

void AddTestLists(ScreensGame& game) {
  const auto list = [](const std::string& name, std::initializer_list<const char*> pages) {
    std::string children;
    for (const char* page : pages)
      children += std::string(children.empty() ? "" : ",") + R"({"name": ")" + page +
                  R"(", "children": [{"name": "ScrollView", "components": [{"type": "TestScroller"}]}]})";
    return R"({"name": ")" + name + R"(", "tag": "PanelLevel", "components": [
      {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "CanvasGroup", "alpha": 1}, {"type": "Animator", "controller": "TestList"}],
      "children": [)" + children + "]}";
  };
  game.Overlay("templates/TestList.json", list("TestList", {"Normal", "Hide"}));
  game.Overlay("templates/TestHard.json", list("TestHard", {"Hard"}));
  // Both templates name this controller, so "TestHard" has the page layer too.
  game.Overlay("animations/TestList.json", R"({"layers": [
    {"defaultState": "Idle", "states": [{"name": "Idle", "length": 1}, {"name": "StageStart", "length": 0.5}]},
    {"defaultState": "Page", "states": [{"name": "Page", "length": 1}, {"name": "Normal2Hide", "length": 0.5},
                                         {"name": "Hide2Normal", "length": 0.5}]}]})");
}

// True means that the verdict came, whether won or lost.
bool PlayTo(ScreensGame& game, const std::string& stage, eng::Vec3 tap) {
  game.Enter(stage);
  if (!game.RunUntilStage(GameStage::START, 30)) return false;
  return game.TapAndJudge(tap);
}

bool WinTo(ScreensGame& game, const std::string& stage, eng::Vec3 tap) {
  if (!PlayTo(game, stage, tap)) return false;
  // The panel is looked up again on each step, as it may not exist yet.
  return game.run.StepUntil(
      [&] {
        eng::GameObject* panel = game.ui().GetPanelWin();
        auto* win = panel ? panel->GetComponent<PanelWin>() : nullptr;
        return win && win->canClick;
      },
      10);
}

}  // namespace game::ui_test
