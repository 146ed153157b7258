#pragma once

namespace eng {

class GameObject;
class Component;
class World;

// An engine facility that takes part in the fixed frame order. Each phase runs the systems
// in the order they were added to the world.
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  virtual void PollInput(World&) {}        // 1: input and pointer/UI events
  virtual void DetectTriggers(World&) {}   // 3
  virtual void UpdateTweens(World&) {}     // 6a
  virtual void UpdateAnimators(World&) {}  // 6b
  virtual void Render(World&) {}           // 8: draw and hand the frame's sounds over
  // Right before a component or object leaves the world for good.
  virtual void OnComponentDestroyed(Component&) {}
  virtual void OnObjectDestroyed(GameObject&) {}
};

}  // namespace eng
