#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/node_kind.h"

namespace game {

// One "lights" entry as a writer profile gives it. Optional parts are written only when set.
struct LightOut {
  float x = 0, y = 0;
  struct Point {
    float x = 0, y = 0;
  };
  std::optional<Point> canMoveRight;  // movable nodes of the creator profiles
  bool movable = false;
  std::optional<std::string> note;  // sound nodes
  NodeKind kind = NodeKind::Sound;
  int useLayers = 0;
  struct Hits {
    std::vector<float> times;  // written as text numbers
    std::vector<int> numbers;
  };
  std::optional<Hits> hits;  // sound nodes of the endless and export profiles
};

struct AnswerOut {
  float x = 0, y = 0;
  int degree = 1;
  struct CreatorPart {
    std::string sceneName;
    std::string playerName;
    bool hasLumo = false;
  };
  std::optional<CreatorPart> creator;  // export and draft profiles
};

// {"stage1":{"lights":{"0":{...},...},"answer":{...}}} without white space, entries named by
// their index. Free texts go through the JSON writer, so quotes and backslashes are escaped.
std::string WriteLevelText(const std::vector<LightOut>& lights, const AnswerOut& answer);

}  // namespace game
