#pragma once
#include "platform/math.h"

namespace eng {

class GameObject;
class Component;

// One trigger contact as seen from one side. `moment` is the game time at which the overlap
// began (enter) or the frame's time (stay, exit).
struct Contact {
  Component* ownCollider = nullptr;
  Component* otherCollider = nullptr;
  GameObject* other = nullptr;
  double moment = 0;
};

// The primary pointer at a press, drag or release.
struct PointerEvent {
  Vec2 screen;  // pixels, origin top-left
  Vec3 world;   // screen point converted at screen depth 0 by the main camera
};

}  // namespace eng
