#pragma once
#include "platform/anim/controller_library.h"
#include "platform/world_system.h"

namespace eng {

// Advances every active animator by the frame's game time, in creation order (frame phase 6,
// after tweens), and holds the world's parsed controllers.
class AnimatorSystem : public WorldSystem {
 public:
  void UpdateAnimators(World& world) override;
  ControllerLibrary& controllers() { return controllers_; }

 private:
  ControllerLibrary controllers_;
};

}  // namespace eng
