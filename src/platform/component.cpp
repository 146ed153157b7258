/*
 * Forwards a component's routines and timed calls to its world's scheduler, passing the component
 * along so they can be tied to it. Methods named by text are looked up in the component's type.
 * The detail functions turn a slot id back into a pointer by way of the world it names, and give
 * null when that world is not live.
 */
#include "platform/component.h"

#include "platform/component_type.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/world.h"
#include "platform/world_registry.h"

namespace eng {

// object_ is still null while a component's constructor runs, so the routine and timed-call
// methods, which all come through here, cannot be used there.
World& Component::world() const { return object_->world(); }
const std::string& Component::TypeName() const { return type_->name; }

uint64_t Component::StartRoutine(Routine routine) { return world().scheduler().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(uint64_t id) { world().scheduler().StopRoutine(*this, id); }
void Component::StopAllRoutines() { world().scheduler().StopRoutines(*this); }

void Component::Invoke(std::string_view method, double delaySeconds) {
  // The name is copied because the call comes later than the caller's view may last.
  world().scheduler().AddTimedCall(*this, std::string(method), delaySeconds, 0, false);
}
void Component::InvokeRepeating(std::string_view method, double delaySeconds, double periodSeconds) {
  world().scheduler().AddTimedCall(*this, std::string(method), delaySeconds, periodSeconds, true);
}
void Component::CancelInvoke(std::string_view method) { world().scheduler().CancelTimedCalls(*this, method, false); }
void Component::CancelInvoke() { world().scheduler().CancelTimedCalls(*this, {}, true); }
bool Component::IsInvoking(std::string_view method) const { return world().scheduler().IsInvoking(*this, method); }

bool Component::CallMethod(std::string_view method) {
  auto* fn = type_->FindMethod(method);
  if (!fn) return false;
  (*fn)(*this);
  return true;
}

namespace detail {
SlotId IdOf(const Component* component) { return component->id_; }
SlotId IdOf(const GameObject* object) { return object->id_; }
GameObject* ResolveObject(SlotId id) {
  World* w = LiveWorld(id.world);
  return w ? w->Resolve(id) : nullptr;
}
Component* ResolveComponent(SlotId id) {
  World* w = LiveWorld(id.world);
  return w ? w->ResolveComponent(id) : nullptr;
}
}  // namespace detail

// Rethrows to learn the type of the error. Since nothing leaves this function, the routine goes on
// to its final suspend and whoever resumed it does not see the exception.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    LogError(std::string("routine ended by an error: ") + e.what());
  } catch (...) {
    LogError("routine ended by an unknown error");
  }
}

}  // namespace eng
