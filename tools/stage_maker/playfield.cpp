/*
 * Tests whether a point lies within the view and outside its top corner zones, keeping the same
 * margin from both.
 */
#include "playfield.h"

#include <cmath>

#include "core/corner_zones.h"

namespace stage_maker {

bool Playfield::InCornerZone(eng::Vec2 p, float margin) const {
  return game::InCornerZone({p.x, p.y, 0}, {topRight.x, topRight.y, 0}, margin);
}

bool Playfield::Holds(eng::Vec2 p, float margin) const {
  return std::fabs(p.x) <= topRight.x - margin && std::fabs(p.y) <= topRight.y - margin && !InCornerZone(p, margin);
}

}  // namespace stage_maker
