#pragma once
#include "platform/physics/collider.h"

namespace eng {

// A trigger sphere. Its world radius is `radius` x the largest absolute component of the
// object's world scale, so a sphere never reaches less far than its scaled mesh.
class SphereCollider : public Collider {
 public:
  float WorldRadius() const;
  physics::Shape WorldShape() const override;
};

}  // namespace eng
