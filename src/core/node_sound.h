#pragma once
#include "platform/anim/animator.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/routine.h"

namespace game {

// The sound node (level kind "lightDefines.Normal"): plays its note and pulses ("Trigger") when
// a ripple reaches it in the right stage, and ends the attempt when it is the marked farthest
// node. On a layered node it sits on each layer object.
class NodeSound : public eng::Component {
 public:
  bool isDis = false;  // marked as the farthest node
  eng::Handle<eng::Animator> animator;  // the pulsing one: the node's own or its root's
  float inDelay = 1;
  eng::Handle<eng::Animator> nodeAnim, shadowAnim;  // played by the win sequence
  eng::ObjectRef node, shadow;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnTriggerEnter(const eng::Contact& contact) override;
  void OnPress(const eng::PointerEvent&) override;
  void OnRelease(const eng::PointerEvent&) override;

  void NodeShowAnim();
  void OnIntroShown();
  void OnRippleHit(eng::GameObject& ripple, eng::Component* rippleCollider);
  void Play();
  eng::Routine w();
  eng::Routine Randw();

 private:
  void Pulse();
  void EndCheck(eng::GameObject& ripple, bool endless);
  void HideIntro();
  void FadeIntroIn();
};

}  // namespace game
