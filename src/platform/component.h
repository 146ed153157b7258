#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/events.h"
#include "platform/handle.h"
#include "platform/routine.h"

namespace eng {

class ComponentType;
class GameObject;
class World;

// Base of every component. Hooks are empty here: a component overrides only what it needs and
// never calls a base version.
class Component {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& object() const { return *object_; }
  World& world() const;
  const ComponentType& type() const { return *type_; }
  const std::string& TypeName() const;

  virtual void OnCreate() {}
  virtual void OnActivated() {}
  virtual void OnFirstFrame() {}
  virtual void Step() {}
  virtual void OnTriggerEnter(const Contact&) {}
  virtual void OnTriggerStay(const Contact&) {}
  virtual void OnTriggerExit(const Contact&) {}
  virtual void OnPress(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnRelease(const PointerEvent&) {}
  virtual void OnDestroyed() {}
  // The application is quitting (the last frame has run), or went to the background (true) and
  // came back (false). Components of active objects hear them, in creation order.
  virtual void OnApplicationQuit() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

  // Runs the routine at once up to its first wait. It ends with this component's destruction
  // and when the object is deactivated. Returns an id for StopRoutine.
  uint64_t StartRoutine(Routine routine);
  void StopRoutine(uint64_t id);
  void StopAllRoutines();

  // Timed calls of a method registered under `method` for this component's type. They keep
  // running while the object is inactive and end with the component.
  void Invoke(std::string_view method, double delaySeconds);
  void InvokeRepeating(std::string_view method, double delaySeconds, double periodSeconds);
  void CancelInvoke(std::string_view method);
  void CancelInvoke();
  bool IsInvoking(std::string_view method) const;

  // Calls a registered method now; false when this type has none of that name.
  bool CallMethod(std::string_view method);

 protected:
  Component() = default;

 private:
  friend class World;
  friend class GameObject;
  GameObject* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  SlotId id_;
  bool created_ = false;         // OnCreate has run
  bool firstFramePending_ = false;
  bool firstFrameDone_ = false;
  bool destroyPending_ = false;
  friend SlotId detail::IdOf(const Component*);
};

}  // namespace eng
