#pragma once
#include "platform/events.h"
#include "platform/handle.h"
#include "platform/world_system.h"

namespace eng {

// Pointer hooks on colliders (phase 1, added right after Input). A press goes to the object of
// the nearest collider under the pointer: the disk (or capsule outline) in x/y covers the
// pointer's world point, rim included; the smallest centre z wins, ties by creation order.
// While the button stays down the pressed object gets OnDrag every later frame, wherever the
// pointer is; OnRelease goes to it wherever the button comes up. Hooks reach every component
// of that object while it is active; a destroyed pressed object gets nothing.
class PointerDispatch : public WorldSystem {
 public:
  void PollInput(World& world) override;

 private:
  enum class Hook { Press, Drag, Release };
  static GameObject* PickAt(World& world, Vec3 point);
  void Send(Hook hook, const PointerEvent& event) const;

  ObjectRef pressed_;
};

}  // namespace eng
