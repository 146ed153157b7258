#pragma once
#include "platform/component.h"

// Marks a node the player may move before the ripple (level text "m" 1); it sits on the node's
// root. A press on it keeps that press from releasing a ripple.
class ExtendCanMove : public eng::Component {
 public:
  bool canMove = false;
  bool isHideArrow = false;  // the node's tutorial fingers have been hidden

  void OnFirstFrame() override;
  void Step() override;
  void OnPress(const eng::PointerEvent&) override;
  void OnRelease(const eng::PointerEvent&) override;
};
