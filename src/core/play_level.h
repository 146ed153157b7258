#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/level_envelope.h"
#include "core/level_left_out.h"
#include "core/node_kind.h"

namespace game {

// One node the play builder creates.
struct PlayNode {
  NodeKind kind = NodeKind::Sound;
  int useLayers = 0;  // 0 unlimited, 1 to 3 use layers
  float x = 0, y = 0;
  bool movable = false;
  std::string note;  // sound nodes
  std::vector<float> rightTimes;
  std::vector<int> rightNum;
};

struct PlayLevel {
  float answerX = 0, answerY = 0;
  int degree = 1;
  std::vector<PlayNode> nodes;
  LeftOutEntries leftOut;  // entries of an unknown kind or layer count

  std::size_t ExpectedPlays() const;
};

// Reads every key the play builder needs, with strict types, before anything is built. The
// answer point is the answer's first two members by position. A level that expects no note
// is refused too: its demonstration would never reach a last note.
std::optional<PlayLevel> ReadPlayLevel(const LevelEnvelope& level, std::string& error);

}  // namespace game
