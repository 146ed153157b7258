/*
 * Marks its object to outlive scene loads on the first frame, not at creation.
 */
#include "core/dont_destory.h"

#include "platform/component_type.h"
#include "platform/object.h"

namespace game {

void DontDestory::OnFirstFrame() { object().MarkSurviveLoads(); }

RS_REGISTER_COMPONENT(DontDestory, "DontDestory") {}

}  // namespace game
