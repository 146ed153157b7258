#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/game_stage.h"
#include "platform/headless/headless_runtime.h"
#include "platform/math.h"
#include "platform/support/log_capture.h"

namespace game {

class ManagerGame;
class PanelGame;

namespace endless_test {

// The game on the headless backend over the shipped data, preferences in memory, started at
// "LevelMain", from where a test enters the endless mode as the main menu does.
class EndlessGame {
 public:
  EndlessGame() : EndlessGame(1920, 1080) {}
  // A window of this shape.
  EndlessGame(int width, int height);
  EndlessGame(const EndlessGame&) = delete;
  EndlessGame& operator=(const EndlessGame&) = delete;

  // A file over the shipped data ("scenes/Rand.json" holding another generator).
  void Overlay(const std::string& relativePath, std::string text) { overlay_[relativePath] = std::move(text); }
  // "LevelMain" and its first frame; the launch's progression has run.
  void Start();
  // A new stage as the main menu's entry runs it, and the frame of the load.
  void EnterNew();
  bool RunUntilStage(GameStage stage, double maxSeconds);
  // From the player's turn: a moment, a tap at the point, then the frames to the verdict.
  bool TapAndJudge(eng::Vec3 point, double maxSeconds = 30);
  // The win panel's button at "Panel/<name>" once the panel takes clicks; false when it does
  // not come up.
  bool ClickWinButton(const std::string& name);

  ManagerGame& manager();
  PanelGame* hud();
  eng::World& world() { return run.world(); }

  // Declared first, so lines are kept off the terminal until the world has gone.
  eng::test::LogLines log;
  std::vector<std::string>& errors = log.errors;
  eng::HeadlessRuntime run;

 private:
  std::map<std::string, std::string, std::less<>> overlay_;
};

}  // namespace endless_test
}  // namespace game
