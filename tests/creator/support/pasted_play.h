#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/math.h"

namespace game {
class SceneSeting;
}

namespace game::creator_test {

// How a stage played to its end was judged.
struct Verdict {
  bool win = false;
  int stars = 0;
  friend bool operator==(const Verdict&, const Verdict&) = default;
};

// A point of the view clear of the top corners and of every node, as far from the answer as the
// view allows.
eng::Vec3 FarFrom(eng::Vec3 answer, const SceneSeting& registry);

using Drags = std::vector<std::pair<eng::Vec3, eng::Vec3>>;  // from, to

// The text played as a pasted level is: the creator menu's loader, then "EditorToScenes"; once
// the melody has been heard, the player's drags if any are given (each, and the tap after them,
// 0.1 s apart), then one tap at the answer or far from it. Each wait ends after `waitSeconds`.
Verdict PlayPasted(const std::string& text, bool atTheAnswer, double waitSeconds,
                   const std::optional<Drags>& drags = std::nullopt);

}  // namespace game::creator_test
