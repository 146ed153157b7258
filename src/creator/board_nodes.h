#pragma once
#include <optional>

#include "core/node_kind.h"

namespace eng {
class GameObject;
}

namespace game {

// Lookups on the nodes of the creator's board.

// The kind by the kind's component on the node or on its first layer "NodeNo1", asked in the
// order sound node, reflector, muffler.
std::optional<NodeKind> KindOnBoard(const eng::GameObject& node);
// Where the node's note sounds from: the node itself when it is unlimited, else its first layer.
eng::GameObject* NoteHolder(eng::GameObject& node);
// A movable node's ghost, and the ghost's line to the node.
eng::GameObject* GhostOf(const eng::GameObject& node);
eng::GameObject* GhostLineOf(const eng::GameObject& node);
// Whether the player may move the node in the puzzle.
bool IsMovable(const eng::GameObject& node);

}  // namespace game
