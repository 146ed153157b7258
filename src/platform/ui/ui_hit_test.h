#pragma once
#include "platform/math.h"

namespace eng {

class GameObject;
class World;

struct UiHit {
  GameObject* element = nullptr;  // the topmost raycast target under the point
  bool interactable = false;      // its canvas groups let it receive events
};

// The topmost active raycast target whose rect holds the screen point, among every root
// canvas: higher sorting order first, then later in tree order. Branches whose canvas groups
// do not block raycasts are skipped.
UiHit HitTestUi(const World& world, Vec2 screen);

}  // namespace eng
