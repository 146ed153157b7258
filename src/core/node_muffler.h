#pragma once
#include "platform/component.h"

namespace game {

// The muffler (level kind "lightDefines.Silencer", tag "NodeMuffler"): stops every ripple that
// reaches it (a tenth of its speed, then a fade-out) and asks for the verdict at once. A
// layered muffler ends the attempt only when no other ripple is still running. In the endless
// demonstration it stops the demonstration ripple and ends the demonstration.
class NodeMuffler : public eng::Component {
 public:
  bool isThisWave = true;  // a layered muffler may still end the attempt, until a reload
  float inDelay = 1;       // delay of the intro fade-in

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnTriggerEnter(const eng::Contact& contact) override;
  void OnPress(const eng::PointerEvent&) override;
  void OnRelease(const eng::PointerEvent&) override;

  void NodeShowAnim();
  void OnRippleHit(eng::GameObject& ripple);
  void ResetMuffler() { isThisWave = true; }
};

}  // namespace game
