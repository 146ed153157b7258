#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "core/game_stage.h"
#include "platform/headless/headless_runtime.h"
#include "platform/math.h"

namespace game {

class ManagerGame;

namespace content_test {

// A shipped stage as the player reaches it: a classic stage by its scene, a challenge level by
// its key in the text resource "Node".
struct ShippedStage {
  std::string name;
  bool challenge = false;
};

// Test names show the stage.
inline void PrintTo(const ShippedStage& stage, std::ostream* out) { *out << stage.name; }

// Every shipped stage, read from the data folder: the classic and hidden stages of the start
// scene's chapter lists and one challenge level per member of "Node".
std::vector<ShippedStage> ShippedStages();
// The classic and hidden stages that place a muffler.
std::vector<ShippedStage> ShippedStagesWithMufflers();

// The game on the headless backend over the shipped data folder, with in-memory preferences
// and the game's sound set synthesised as the game makes it. Errors logged after the start scene
// is up are kept for the test to see.
class ShippedGame {
 public:
  ShippedGame();
  ~ShippedGame();
  ShippedGame(const ShippedGame&) = delete;
  ShippedGame& operator=(const ShippedGame&) = delete;

  // Loads "LevelMain" and runs its first frame.
  void Start();
  // The player's road into the stage, and the frame of the scene load.
  void Enter(const ShippedStage& stage);
  bool RunUntilStage(GameStage stage, double maxSeconds);
  // The game manager; fails the test (fatally) when there is none.
  ManagerGame& manager();
  eng::World& world() { return run.world(); }
  const std::vector<std::string>& errors() const { return errors_; }

  eng::HeadlessRuntime run;

 private:
  int listener_ = 0;
  bool watching_ = false;
  std::vector<std::string> errors_;
};

}  // namespace content_test

}  // namespace game
