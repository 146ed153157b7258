#pragma once
#include <cstddef>

#include "platform/object.h"

namespace eng::physics {

// Calls `hook` on every component of the object, as it was when the call began. Components are
// freed only at the end of the frame, so indices stay good even if a hook adds one.
template <class Hook>
void ForEachComponent(GameObject& object, Hook&& hook) {
  const auto& components = object.components();
  for (size_t i = 0, count = components.size(); i < count; ++i) hook(*components[i]);
}

}  // namespace eng::physics
