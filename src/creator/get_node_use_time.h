#pragma once
#include <string>

#include "platform/component.h"
#include "platform/handle.h"

namespace game {

// The node descriptor on the root of every node: its kind and number of use layers, and in the
// level creator the ghost of a movable node. Its object is a node root.
class GetNodeUseTime : public eng::Component {
 public:
  int useTime = 0;          // 0 unlimited; 1 to 3 use layers ("NodeNo1", "NodeNo1/NodeNo2", ...)
  std::string type;         // "Normal", "Reflector" or "Muffler"
  eng::ObjectRef moveChild;  // the ghost of a movable node on the creator's board
};

}  // namespace game
