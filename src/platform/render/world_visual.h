#pragma once
#include <algorithm>
#include <cmath>

#include "platform/object.h"
#include "platform/render/drawable.h"

namespace eng {

// World visuals sort by their object's z (far first), then by the object's creation.
inline DrawKey WorldDrawKey(const GameObject& object) {
  return DrawKey{0, object.position().z, 0, static_cast<long long>(object.serial())};
}

// The larger of the x and y world scale, for round shapes that stay round.
inline float RoundScale(const GameObject& object) {
  Vec3 s = object.worldScale();
  return std::max(std::abs(s.x), std::abs(s.y));
}

}  // namespace eng
