#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/manager_game.h"
#include "platform/headless/headless_runtime.h"
#include "platform/support/log_capture.h"
#include "platform/support/memory_data.h"

namespace game {

namespace core_test {

// Stage data shown by the tests themselves: a sound node at a point with its expected hits.
struct SoundNodeSpec {
  std::string name;
  eng::Vec3 at;
  std::vector<float> rightTimes;
  std::vector<int> rightNum;
  std::string note = "C4";
};

// The game on the headless backend: in-memory preferences, the start scene "LevelMain" with
// the game manager, the UI manager, a camera at z 0, a ripple template, the note and node
// template banks over the game's own sound set, and the challenge levels of
// tests/core/fixtures/text/Node.json.
class GameHarness {
 public:
  // Preferences in memory, or in the SQLite file given.
  explicit GameHarness(const std::filesystem::path& prefsFile = {});
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  // Loads "LevelMain" and runs its first frame.
  void StartGame();
  // A stage scene with a registry (ripple speed 4: the ripple's edge moves 2 units a second),
  // the melody demonstration unless told otherwise, these nodes and any further object entries.
  void AddStageScene(const std::string& name, const std::vector<SoundNodeSpec>& nodes, int degree = 1,
                     bool demonstration = true, const std::string& moreObjects = "");
  // Loads a scene through the manager and runs the frame of the load.
  void Enter(std::string_view scene);
  // Runs frames until the game stage is reached; false after `maxSeconds`.
  bool RunUntilStage(GameStage stage, double maxSeconds);
  // The game manager; fails the test (fatally) when there is none.
  ManagerGame& manager();
  eng::World& world() { return run.world(); }
  std::vector<std::string> TakeErrors();

  // Declared first: the world's objects may reach the data while they are destroyed, and their
  // lines stay off the terminal until they have gone.
  eng::test::LogLines log;
  eng::test::MemoryData data;
  eng::HeadlessRuntime run;

 private:
};

// Fields of a component entry as JSON: {"type": ..., ...}.
std::string SoundNodeEntry(const SoundNodeSpec& node);

}  // namespace core_test

}  // namespace game
