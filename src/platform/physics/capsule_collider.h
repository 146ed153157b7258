#pragma once
#include "platform/physics/collider.h"

namespace eng {

// A trigger capsule along one local axis (`direction` 0 = x, 1 = y, 2 = z). `height` is the
// full length, caps included. In the world the length scales with the absolute scale along
// the axis and the radius with the largest absolute scale across it.
class CapsuleCollider : public Collider {
 public:
  float height = 2;
  int direction = 1;

  physics::Shape WorldShape() const override;

 protected:
  std::string SizeProblem() const override;
};

}  // namespace eng
