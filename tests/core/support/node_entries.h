#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/math.h"
#include "platform/support/memory_data.h"

namespace game {

namespace core_test {

enum class Kind { Sound, Reflector, Weaver, Muffler, Bad };

// A node of a hand-built test stage. Layered nodes get a root with the animator, the layer
// objects "NodeNo1", "NodeNo1/NodeNo2", ... (deeper colliders off) and their shadows.
struct NodeSpec {
  NodeSpec(std::string nodeName, Kind nodeKind, eng::Vec3 position, int useLayers = 0, bool pathMarker = true)
      : name(std::move(nodeName)), kind(nodeKind), at(position), layers(useLayers), path(pathMarker) {}

  std::string name;
  Kind kind;
  eng::Vec3 at;
  int layers;             // 0 unlimited
  bool path;              // the path marker on the root (unlimited) or the first layer
  std::string note = "C4";
  std::vector<float> rightTimes;
  std::vector<int> rightNum;
  bool movable = false;   // ExtendCanMove on the root
};

// A sound node with its expected hits.
NodeSpec Note(std::string name, eng::Vec3 at, std::vector<float> rightTimes, std::vector<int> rightNum,
              int layers = 0, std::string note = "C4");

// The scene entry of a node as JSON.
std::string NodeEntry(const NodeSpec& node);
std::string NodeEntries(const std::vector<NodeSpec>& nodes);

// What node entries refer to: the node animator "Node" (states "Standby", "StandbyFloat",
// "Trigger", "No1Open" ... "No3Open", "NodeBadTrigger") and the demonstration ripple template
// "DemoRipple" (tag "RandLumo").
void AddNodeData(eng::test::MemoryData& data);

}  // namespace core_test

}  // namespace game
