#pragma once
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"

namespace game {

// The creator's drag component on every node, ghost and answer marker of the board.
class CreatorCanMove : public eng::Component {
 public:
  eng::ObjectRef interfereParent;  // on a ghost: its node
  eng::ObjectRef childLine;        // on a ghost: the line linking it to its node

  // Both set the line's two points: this object's position, then `to`.
  void LineToChild(eng::Vec3 to, eng::GameObject* line);
  void ReloadLineToChild(eng::Vec3 to, eng::GameObject* line);
};

}  // namespace game
