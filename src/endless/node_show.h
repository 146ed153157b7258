#pragma once
#include <vector>

#include "platform/handle.h"

namespace game {

// Every node's appear animation, by kind: a sound node its own, a reflector on itself or on each
// of its use layers, a muffler its own; any other object nothing.
void ShowNodes(const std::vector<eng::ObjectRef>& nodes);

}  // namespace game
