/*
 * Translates node kinds to and from two separate vocabularies, the prefixed names of level text
 * and the short names of the node descriptor. Both directions of a pair must list the same
 * strings, or a kind written out would not read back as itself.
 */
#include "core/node_kind.h"

namespace game {

std::optional<NodeKind> KindFromLevelType(std::string_view ty) {
  if (ty == "lightDefines.Normal") return NodeKind::Sound;
  if (ty == "lightDefines.Silencer") return NodeKind::Muffler;
  if (ty == "lightDefines.Repeater") return NodeKind::Reflector;
  return std::nullopt;
}

std::string_view LevelTypeOf(NodeKind kind) {
  switch (kind) {
    case NodeKind::Sound: return "lightDefines.Normal";
    case NodeKind::Muffler: return "lightDefines.Silencer";
    case NodeKind::Reflector: return "lightDefines.Repeater";
  }
  // Reached only by a value outside the three enumerators, such as a bad cast.
  return "";
}

std::optional<NodeKind> KindFromDescriptorType(std::string_view type) {
  if (type == "Normal") return NodeKind::Sound;
  if (type == "Muffler") return NodeKind::Muffler;
  if (type == "Reflector") return NodeKind::Reflector;
  return std::nullopt;
}

std::string_view DescriptorTypeOf(NodeKind kind) {
  switch (kind) {
    case NodeKind::Sound: return "Normal";
    case NodeKind::Muffler: return "Muffler";
    case NodeKind::Reflector: return "Reflector";
  }
  return "";
}

}  // namespace game
