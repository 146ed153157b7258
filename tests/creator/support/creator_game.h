#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_runtime.h"
#include "platform/math.h"
#include "platform/storage/platform_info.h"
#include "platform/support/log_capture.h"

namespace game {

class ManagerGame;
class ManagerUI;
class PanelCreator;
class SceneSeting;

namespace creator_test {

// The game on the headless backend over the shipped data, started in "LevelMain", with the
// creator board opened the way the creator menu's edit cell opens it. Captions shown on the
// board's caption bar are kept, last one last.
class CreatorGame {
 public:
  explicit CreatorGame(eng::PlatformId platform = eng::PlatformId::Other, int language = 0);
  CreatorGame(const CreatorGame&) = delete;
  CreatorGame& operator=(const CreatorGame&) = delete;

  void Start();
  // Sets the editor mode and opens the board; runs its first frame.
  void OpenCreator();
  PanelCreator& board();
  ManagerGame& manager();
  ManagerUI& ui();
  // The registry when the board has one, else nullptr.
  SceneSeting* registry();
  // The caption bar's text.
  std::string Caption();
  // Presses and releases the board's button at a path below the board; false when absent.
  bool Click(std::string_view pathBelowBoard);
  // Places a node of the kind's button and drags it from the start point to `to` (a hold
  // long enough to move, then a release).
  void DragTo(eng::GameObject& object, eng::Vec3 to);
  // Runs a test run from the play button to the board's return to editing.
  bool TestRun(double maxSeconds = 30);
  std::filesystem::path Screenshot(const std::string& name);
  eng::World& world() { return run.world(); }

  // Declared first, so lines are kept off the terminal until the world has gone.
  eng::test::LogLines log;
  std::vector<std::string>& errors = log.errors;
  eng::HeadlessRuntime run;

 private:
};

std::filesystem::path ShippedData();

}  // namespace creator_test
}  // namespace game
