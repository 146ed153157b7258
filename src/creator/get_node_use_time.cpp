#include "creator/get_node_use_time.h"

#include "platform/component_type.h"

namespace game {

RS_REGISTER_COMPONENT(GetNodeUseTime, "GetNodeUseTime") {
  t.Field("useTime", &GetNodeUseTime::useTime);
  // "type" names the component itself in scene data.
  t.Field("nodeType", &GetNodeUseTime::type);
  t.Field("moveChild", &GetNodeUseTime::moveChild);
}

}  // namespace game
