#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_stage.h"
#include "platform/headless/headless_runtime.h"
#include "platform/math.h"
#include "platform/storage/platform_info.h"

namespace game {

class ManagerGame;
class ManagerUI;
class PanelGame;

namespace ui_test {

// A sound node of a stage a test writes: where it stands and when it sounds.
struct TestNode {
  std::string name;
  eng::Vec3 at;
  float rightTime = 0;
  int rightNum = 1;
  std::string note = "C4";
};

// The game on the headless backend over the shipped data folder, with in-memory preferences,
// the game's sound set and files a test lays over the shipped ones (scenes, templates,
// controllers). Warnings and errors logged after the start scene is up are kept.
class ScreensGame {
 public:
  struct Options {
    eng::PlatformId platform = eng::PlatformId::Android;
    int language = 3;  // stored before the start scene loads; 0 leaves the preference absent
    int width = 1920, height = 1080;
  };

  ScreensGame();
  explicit ScreensGame(Options options);
  ~ScreensGame();
  ScreensGame(const ScreensGame&) = delete;
  ScreensGame& operator=(const ScreensGame&) = delete;

  // A file over the shipped data ("scenes/X.json", "templates/Y.json", "animations/Z.json").
  void Overlay(const std::string& relativePath, std::string text);
  // A stage scene of sound nodes around an answer point, ripple speed 4 (its edge moves 2
  // units a second), with further object entries.
  void AddStage(const std::string& name, const std::vector<TestNode>& nodes, eng::Vec3 answer = {},
                float snapRadius = 1, const std::string& moreObjects = "");

  // Loads "LevelMain" and runs its first frame.
  void Start();
  // Loads a stage scene through the manager, and runs the frame of the load.
  void Enter(const std::string& scene);
  // Loads a challenge level of "Node" into "OfficialScene".
  void EnterChallenge(const std::string& key);
  bool RunUntilStage(GameStage stage, double maxSeconds);
  // From the melody's end: a tap at the point, then the frames to END.
  bool TapAndJudge(eng::Vec3 point, double maxSeconds = 20);
  // Presses and releases the UI element at a path below "Canvas"; false when it is absent.
  bool Click(std::string_view pathBelowCanvas);
  void PressBackKey();
  // The object at a path below "Canvas", or nullptr.
  eng::GameObject* UiAt(std::string_view pathBelowCanvas);
  // A picture of the last frame, written under the build folder's screenshots.
  std::filesystem::path Screenshot(const std::string& name);

  ManagerGame& manager();
  ManagerUI& ui();
  PanelGame* hud();
  eng::World& world() { return run.world(); }

  std::vector<std::string> warnings, errors;
  eng::HeadlessRuntime run;

 private:
  std::map<std::string, std::string, std::less<>> overlay_;
  int listener_ = 0;
  bool watching_ = false;
};

// The shipped data folder.
std::filesystem::path ShippedData();

}  // namespace ui_test

}  // namespace game
