#pragma once
#include <optional>

#include "core/level_writer.h"

namespace eng {
class GameObject;
}

namespace game {

// The three writers of level text: the endless generator, the creator's export and its draft.
enum class WriterProfile { Endless, Export, Draft };

// A node root as one "lights" entry of a profile. A node is a sound node when it or its child
// "NodeNo1" carries a hit record; its note and hits come from that object, and the hits are
// sorted ascending in place. Nothing for an object without a node descriptor of a known type.
std::optional<LightOut> LightOfNode(eng::GameObject& node, WriterProfile profile);

}  // namespace game
