/*
 * Gives a sphere its world shape and registers its fields, all inherited from Collider. With both
 * ends at the centre the shape counts as a point, so the overlap and entry code takes its shorter
 * sphere paths.
 */
#include "platform/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/component_type.h"
#include "platform/object.h"

RS_REGISTER_COMPONENT(eng::SphereCollider, "SphereCollider") {
  t.Field<float>("radius", &eng::SphereCollider::radius);
  t.Field<bool>("enabled", &eng::SphereCollider::enabled);
  t.Field<eng::Vec3>("center", &eng::SphereCollider::center);
  t.Field<std::string>("layer", &eng::SphereCollider::layer);
  t.Field<std::vector<std::string>>("meets", &eng::SphereCollider::meets);
}

namespace eng {

float SphereCollider::WorldRadius() const {
  Vec3 s = object().worldScale();
  // Radius 0.5 at scale (1, -3, 2) gives 1.5; the sign of a mirrored axis drops out.
  return radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

physics::Shape SphereCollider::WorldShape() const {
  physics::Vec3d c = physics::ToDouble(WorldCenter());
  return {c, c, WorldRadius()};
}

}  // namespace eng
