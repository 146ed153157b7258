/*
 * Builds a capsule's world shape from its object's scale and position, and refuses sizes that make
 * no shape. Collider::OnCreate runs the size check, while WorldShape works from the current fields
 * at each call.
 */
#include "platform/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/component_type.h"
#include "platform/object.h"

RS_REGISTER_COMPONENT(eng::CapsuleCollider, "CapsuleCollider") {
  // &CapsuleCollider::radius has the type float Collider::*, so inherited fields spell out their
  // value type; height and direction belong to this class.
  t.Field<float>("radius", &eng::CapsuleCollider::radius);
  t.Field<bool>("enabled", &eng::CapsuleCollider::enabled);
  t.Field<eng::Vec3>("center", &eng::CapsuleCollider::center);
  t.Field<std::string>("layer", &eng::CapsuleCollider::layer);
  t.Field<std::vector<std::string>>("meets", &eng::CapsuleCollider::meets);
  t.Field("height", &eng::CapsuleCollider::height);
  t.Field("direction", &eng::CapsuleCollider::direction);
}

namespace eng {

physics::Shape CapsuleCollider::WorldShape() const {
  Vec3 s = object().worldScale();
  float scales[3] = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
  // An axis changed at run time to a bad value falls back to y rather than reading past the array.
  int axis = direction >= 0 && direction <= 2 ? direction : 1;
  double across = std::max(scales[(axis + 1) % 3], scales[(axis + 2) % 3]);
  double worldRadius = radius * across;
  // The caps take worldRadius off each end: height 2, radius 0.5 and scale 1 leave a core of 1 -
  // 0.5 = 0.5 each way. A height below the diameter gives 0, a sphere.
  double halfCore = std::max(0.0, 0.5 * height * scales[axis] - worldRadius);
  physics::Vec3d offset;
  (axis == 0 ? offset.x : axis == 1 ? offset.y : offset.z) = halfCore;
  physics::Vec3d c = physics::ToDouble(WorldCenter());
  return {c - offset, c + offset, worldRadius};
}

std::string CapsuleCollider::SizeProblem() const {
  if (std::string problem = Collider::SizeProblem(); !problem.empty()) return problem;
  if (!(std::isfinite(height) && height >= 0)) return "height must be a number of at least 0";
  if (direction < 0 || direction > 2) return "direction must be 0, 1 or 2, not " + std::to_string(direction);
  return {};
}

}  // namespace eng
