#pragma once
#include "platform/component.h"

namespace game {

// Called from animation data: stops the figure's skeletal animation on this object.
class SetSkeletonFalse : public eng::Component {
 public:
  void ClearSkeleton();
};

}  // namespace game
