#pragma once
#include "platform/component.h"
#include "platform/field_io.h"
#include "platform/handle.h"

namespace game {

// A node the player may move before the ripple (level text "m" 1, or scene data), on the node's
// root. It follows the pointer inside the view's margins, is held off an anchor that already
// carries a node, keeps an optional ghost ripple at the node and hides the tutorial fingers
// that point at it. A press on it keeps that press from releasing a ripple.
class ExtendCanMove : public eng::Component {
 public:
  eng::ObjectRef triggle;    // an anchor holding a node when this node entered it
  bool isBound = false;      // bound to an anchor (the anchor writes it)
  eng::ObjectRef nw;         // the ghost ripple, while one exists
  eng::TemplateRef preWave;  // template of the ghost ripple
  bool isHideArrow = false;  // the node's tutorial fingers have been hidden
  bool canMove = false;

  void OnFirstFrame() override;
  void Step() override;
  void OnPress(const eng::PointerEvent&) override;
  void OnDrag(const eng::PointerEvent& event) override;
  void OnRelease(const eng::PointerEvent&) override;
  void OnTriggerEnter(const eng::Contact& contact) override;
  void OnTriggerExit(const eng::Contact&) override { triggle = nullptr; }

  // The ghost ripple: shown at the node, faded out and removed (for animation events).
  void InstanceWave();

 private:
  void FollowPointer(eng::Vec3 pointer);
  void HideFingers();
};

}  // namespace game
