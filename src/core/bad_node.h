#pragma once
#include "platform/component.h"

namespace game {

// The bad node (tag "BadNode", only in stages built by hand): sounds when a player ripple
// touches it, then goes inert for the rest of the attempt and tells the game manager. It
// neither absorbs nor slows the ripple. The class keeps the name the stages use.
class BadNode2 : public eng::Component {
 public:
  float inDelay = 1;  // delay of the intro fade-in

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnTriggerEnter(const eng::Contact& contact) override;
  void OnPress(const eng::PointerEvent&) override;
  void OnRelease(const eng::PointerEvent&) override;

  void OnRippleHit(eng::GameObject& ripple);
  void Play();
  // The sound and the "Trigger" pulse from its start, for animation events.
  void NodeAnimationInTouch();
};

}  // namespace game
