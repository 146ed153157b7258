#pragma once
#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/component.h"
#include "platform/component_type.h"

namespace eng::detail {

// Whether the components of one registered type are a T. Every component of a registered type
// has that exact class, so the answer holds for the type: it is decided once, by a cast of the
// first component of the type that meets the question, and later finds read it from a table.
template <class T>
class TypeMatch {
 public:
  enum : int8_t { kUnknown = -1, kNo = 0, kYes = 1 };

  // The component as a T, or nullptr.
  static T* Cast(Component* component) {
    if (Decide(*component) == kNo) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) {
      return static_cast<T*>(component);
    } else {
      return dynamic_cast<T*>(component);  // an interface beside Component
    }
  }

  static int8_t Decide(Component& sample) {
    if constexpr (std::is_base_of_v<T, Component>) {
      return kYes;
    } else {
      int8_t& state = StateOf(sample.type().index);
      if (state == kUnknown) state = dynamic_cast<T*>(&sample) ? kYes : kNo;
      return state;
    }
  }

  static int8_t Known(uint32_t typeIndex) { return StateOf(typeIndex); }

 private:
  static int8_t& StateOf(uint32_t typeIndex) {
    static std::vector<int8_t> states;
    if (typeIndex >= states.size()) states.resize(typeIndex + 1, kUnknown);
    return states[typeIndex];
  }
};

}  // namespace eng::detail
