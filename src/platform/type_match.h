#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/component.h"
#include "platform/component_type.h"

namespace eng::detail {

// Whether the components of one registered type are a T. Every component of a registered type
// has that exact class, so the answer holds for the type: it is decided once, by a cast of the
// first component of the type that meets the question, and later finds read it from a table.
// For an interface beside Component the same cast gives where the T sits inside that class,
// which is the same in every object of it.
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
      return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + EntryOf(component->type().index).offset);
    }
  }

  static int8_t Decide(Component& sample) {
    if constexpr (std::is_base_of_v<T, Component>) {
      return kYes;
    } else {
      Entry& entry = EntryOf(sample.type().index);
      if (entry.state == kUnknown) {
        T* cast = dynamic_cast<T*>(&sample);
        entry.state = cast ? kYes : kNo;
        if (cast) entry.offset = reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(&sample);
      }
      return entry.state;
    }
  }

  static int8_t Known(uint32_t typeIndex) { return EntryOf(typeIndex).state; }

 private:
  struct Entry {
    int8_t state = kUnknown;
    std::ptrdiff_t offset = 0;
  };
  static Entry& EntryOf(uint32_t typeIndex) {
    static std::vector<Entry> entries;
    if (typeIndex >= entries.size()) entries.resize(typeIndex + 1);
    return entries[typeIndex];
  }
};

}  // namespace eng::detail
