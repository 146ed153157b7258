#pragma once
#include <cstdint>
#include <type_traits>

namespace eng {

class GameObject;
class Component;

// Identity of a live object or component: its world's number, a slot in that world and a serial
// that is unique in the process, so a handle resolves in its own world whatever world is
// current, and never matches a later occupant of the slot or of a reused world number.
struct SlotId {
  uint32_t index = UINT32_MAX;
  uint32_t world = UINT32_MAX;
  uint64_t serial = 0;
  friend bool operator==(SlotId, SlotId) = default;
};

namespace detail {
GameObject* ResolveObject(SlotId id);
Component* ResolveComponent(SlotId id);
SlotId IdOf(const GameObject* object);
SlotId IdOf(const Component* component);
}  // namespace detail

// Weak, generation-checked reference. Reads as absent (nullptr) once the target is destroyed
// at the end of a frame; a target whose destruction is only requested still reads as present.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) {
    if (target) id_ = detail::IdOf(target);
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) : Handle(other.get()) {}

  T* get() const {
    if constexpr (!std::is_same_v<T, GameObject>) {
      return static_cast<T*>(detail::ResolveComponent(id_));
    } else {
      return detail::ResolveObject(id_);
    }
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { id_ = {}; }
  SlotId id() const { return id_; }
  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }

 private:
  SlotId id_;
};

using ObjectRef = Handle<GameObject>;

}  // namespace eng
