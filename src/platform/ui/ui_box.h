#pragma once
#include <algorithm>

#include "platform/math.h"

namespace eng {

inline Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

// An axis-aligned box. In screen pixels y grows downwards, in canvas and local units upwards;
// min is always the smaller corner on both axes.
struct UiBox {
  Vec2 min, max;

  static UiBox Spanning(Vec2 a, Vec2 b) {
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
  }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  // Half-open, so two boxes that share an edge never both contain a point on it.
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
};

}  // namespace eng
