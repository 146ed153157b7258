#include "playfield.h"

#include <cmath>

namespace stage_maker {

bool Playfield::InCornerZone(eng::Vec2 p, float margin) const {
  // The game's zones: top right x > cx - 7 and y > cy - 3; top left x < -(cx - 6), same y.
  const float cx = topRight.x, cy = topRight.y;
  const bool high = p.y > cy - 3 - margin;
  return high && (p.x > cx - 7 - margin || p.x < -(cx - 6) + margin);
}

bool Playfield::Holds(eng::Vec2 p, float margin) const {
  return std::fabs(p.x) <= topRight.x - margin && std::fabs(p.y) <= topRight.y - margin && !InCornerZone(p, margin);
}

}  // namespace stage_maker
