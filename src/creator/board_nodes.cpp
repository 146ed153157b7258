/*
 * Answers questions about a board node from its components, its first layer and its ghost. A
 * node's parts may sit on the node itself or on the child at kNodeNo1, so the lookups try both
 * places or choose by useTime. Nothing is changed or cached here, and a missing link gives null or
 * an empty result.
 */
#include "creator/board_nodes.h"

#include "core/data_names.h"
#include "core/extend_can_move.h"
#include "core/node_muffler.h"
#include "core/node_reflector.h"
#include "core/node_sound.h"
#include "creator/creator_can_move.h"
#include "creator/get_node_use_time.h"
#include "platform/object.h"

namespace game {

namespace {

template <class Kind>
bool CarriesKind(const eng::GameObject& node) {
  if (node.GetComponent<Kind>()) return true;
  const eng::GameObject* first = node.Find(paths::kNodeNo1);
  return first && first->GetComponent<Kind>();
}

}  // namespace

std::optional<NodeKind> KindOnBoard(const eng::GameObject& node) {
  if (CarriesKind<NodeSound>(node)) return NodeKind::Sound;
  if (CarriesKind<NodeReflector>(node)) return NodeKind::Reflector;
  if (CarriesKind<NodeMuffler>(node)) return NodeKind::Muffler;
  return std::nullopt;
}

eng::GameObject* NoteHolder(eng::GameObject& node) {
  auto* descriptor = node.GetComponent<GetNodeUseTime>();
  if (!descriptor || descriptor->useTime == 0) return &node;
  // Null when a layered node has no such child, so callers must test the result.
  return node.Find(paths::kNodeNo1);
}

eng::GameObject* GhostOf(const eng::GameObject& node) {
  auto* descriptor = node.GetComponent<GetNodeUseTime>();
  return descriptor ? descriptor->moveChild.get() : nullptr;
}

eng::GameObject* GhostLineOf(const eng::GameObject& node) {
  eng::GameObject* ghost = GhostOf(node);
  auto* drag = ghost ? ghost->GetComponent<CreatorCanMove>() : nullptr;
  // The line is kept on the ghost's own drag component, so a node without a ghost has no line.
  return drag ? drag->childLine.get() : nullptr;
}

bool IsMovable(const eng::GameObject& node) { return node.GetComponent<ExtendCanMove>() != nullptr; }

}  // namespace game
