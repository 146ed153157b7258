#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/level_envelope.h"
#include "core/level_left_out.h"
#include "core/node_kind.h"

namespace game {

// One node the creator builder puts on the board.
struct CreatorNode {
  NodeKind kind = NodeKind::Sound;
  int useLayers = 0;
  float x = 0, y = 0;  // where it belongs: "canMoveRightX/Y" for a movable node, else "x", "y"
  bool movable = false;
  float ghostX = 0, ghostY = 0;  // a movable node's start position ("x", "y")
  std::string note;
};

struct CreatorLevel {
  int degree = 1;
  std::string sceneName;
  bool hasLumo = false;
  float answerX = 0, answerY = 0;  // read by name, only with "hasLumo" 1
  std::vector<CreatorNode> nodes;
  LeftOutEntries leftOut;  // entries of an unknown kind or layer count
};

// Reads every key the creator builder needs, with strict types, before anything is built.
std::optional<CreatorLevel> ReadCreatorLevel(const LevelEnvelope& level, std::string& error);

}  // namespace game
