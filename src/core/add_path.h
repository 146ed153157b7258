#pragma once
#include "platform/component.h"

namespace game {

// Marks a node object that reacts to the player's ripple: a sound node plays, a reflector or
// weaver emits. An unlimited node or the first layer of a layered node without it stays mute.
class AddPath : public eng::Component {
 public:
  // Gives the node a looping back-and-forth path movement unless it has one (for data calls).
  void addPath();
};

}  // namespace game
