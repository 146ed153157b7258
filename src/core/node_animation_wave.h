#pragma once
#include "platform/component.h"

namespace game {

// The demonstration's ring (tag "NodeAnimatorWave"): a burst of growth that slows by a fixed
// step per frame, a 1 s fade, then it removes itself.
class NodeAnimationWave : public eng::Component {
 public:
  float scaleSpeed = 1;
  float a = 0;
  float AccelerationDown = 0;
  float scaleCurrent = 2;
  bool bScale = true;

  void OnFirstFrame() override;
  void Step() override;
};

}  // namespace game
