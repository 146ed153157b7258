#pragma once
#include "core/movable_node_finger.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/routine.h"

namespace eng {
class Animator;
}

namespace game {

// A tutorial finger (tag "Arrow"), placed in a stage scene: out of sight until the player may act,
// then in and into a looping standby; out again when the player acts. A failure hint (lostShow)
// comes in only at a restart after a lost attempt.
class TeachingArrow : public eng::Component, public MovableNodeFinger {
 public:
  bool lostShow = false;
  eng::ObjectRef canMoveTarget;
  bool isTouch = false;

  void OnCreate() override;
  void OnFirstFrame() override;

  void ShowLostTeach();
  void AllHide();
  void HideCanMove() override;

  const eng::GameObject* CanMoveTarget() const override { return canMoveTarget.get(); }
  bool IsTouch() const override { return isTouch; }

 private:
  eng::Animator* Anim();
  bool FingerInOver();
  eng::Routine FingerInDelay();
  eng::Routine CheckAnimationOver();
  eng::Routine LostAnimationOver();
};

// Holds a finger (child "TeachngArrow") and its circle; hands its settings to the finger.
class ArrowHaveCricle : public eng::Component {
 public:
  bool lostShow = false;
  eng::ObjectRef canMoveTarget;

  void OnCreate() override;
  void OnFirstFrame() override;
};

}  // namespace game
