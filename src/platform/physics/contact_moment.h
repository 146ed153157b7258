#pragma once
#include "platform/physics/shape.h"

namespace eng::physics {

// Two shapes sampled before and after one frame step, each moving and growing linearly in
// between. Given that they overlap after the step, returns the earliest fraction s in [0, 1]
// of the step at which they begin to overlap (0 when they already overlapped before it).
double EntryFraction(const Shape& pBefore, const Shape& pAfter, const Shape& qBefore, const Shape& qAfter);

}  // namespace eng::physics
