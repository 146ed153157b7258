#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"
#include "playfield.h"

namespace game {
class ManagerGame;
}

namespace stage_maker {

// What the layout needs to know of the game, read from the running game itself.
struct GameFacts {
  Playfield field;
  double frameSeconds = 1.0 / 60;
  float rippleTriggerRadius = 0;  // a node's trigger radius while a ripple runs
  // The classic stage names of the start scene's chapter lists ("water" -> waterScenes).
  std::map<std::string, std::vector<std::string>> chapterScenes;
  // The hidden stage names of the chapters ("water" -> waterHiddenLevels).
  std::map<std::string, std::vector<std::string>> hiddenScenes;
};

// What one sound node recorded in an attempt, in the stage registry's order.
struct NodeTake {
  std::string name;
  std::vector<float> times;
  std::vector<int> numbers;
};

// A drag of a movable node from where it starts to its place, as the player makes it.
struct Move {
  eng::Vec2 from;
  eng::Vec2 to;
};

struct Take {
  bool won = false;
  int stars = 0;
  std::vector<NodeTake> nodes;
};

// Plays stages with the game's own code on the headless backend: start scene, the stage reached
// the way a player reaches it, its demonstration, the drags of its movable nodes, then a press
// and release on its answer point.
class Rehearsals {
 public:
  // `dataFolder` holds the scenes, templates and animations; files given to Overlay are read in
  // place of its own. The text resource "Node" is read from the services' data folder.
  explicit Rehearsals(std::filesystem::path dataFolder);

  void Overlay(const std::string& relativePath, std::string text) { overlay_[relativePath] = std::move(text); }

  std::optional<GameFacts> ReadFacts(std::string& error);
  std::optional<Take> PlayClassic(const std::string& scene, const std::vector<Move>& moves, std::string& error);
  std::optional<Take> PlayChallenge(const std::string& key, std::string& error);

 private:
  std::optional<Take> Play(const std::function<bool(game::ManagerGame&)>& enter, const std::vector<Move>& moves,
                           std::string& error);

  std::filesystem::path dataFolder_;
  std::map<std::string, std::string, std::less<>> overlay_;
};

// Silent clips under every name of the game's sound set, so no source plays an unknown clip.
void AddSilentClips();

}  // namespace stage_maker
