#pragma once
#include <optional>
#include <string_view>

namespace game {

// The node kinds that level text can carry. Weavers and bad nodes exist only in stage scenes.
enum class NodeKind { Sound, Muffler, Reflector };

// "lightDefines.Normal", "lightDefines.Silencer", "lightDefines.Repeater".
std::optional<NodeKind> KindFromLevelType(std::string_view ty);
std::string_view LevelTypeOf(NodeKind kind);
// The node descriptor's type text: "Normal", "Muffler", "Reflector".
std::optional<NodeKind> KindFromDescriptorType(std::string_view type);
std::string_view DescriptorTypeOf(NodeKind kind);

}  // namespace game
