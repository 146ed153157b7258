#pragma once
#include "platform/math.h"

namespace game {

// The two areas at the top of the view where a press never arms the ripple (the in-stage
// panel's buttons sit there): top right x > cx - 7, top left x < -(cx - 6), both with
// y > cy - 3, where (cx, cy) is the view's top-right corner in world units. A margin widens
// both, for content that must keep clear of them.
inline bool InCornerZone(eng::Vec3 point, eng::Vec3 viewTopRight, float margin = 0) {
  const float cx = viewTopRight.x, cy = viewTopRight.y;
  if (!(point.y > cy - 3 - margin)) return false;
  return point.x > cx - 7 - margin || point.x < -(cx - 6) + margin;
}

}  // namespace game
