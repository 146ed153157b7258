#pragma once
#include "platform/component.h"

namespace game {

// A ring (tag "CanMoveWave") that grows around a movable node while the melody is shown and
// while the player may play, and holds while the pause panel is open.
class CanMoveWave : public eng::Component {
 public:
  float scaleSpeed = 0;     // growth per second
  float scaleCurrent = 1;
  bool bScale = true;       // growth allowed

  void Step() override;
};

}  // namespace game
