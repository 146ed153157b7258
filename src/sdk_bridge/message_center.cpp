#include "sdk_bridge/message_center.h"

#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/world.h"
#include "sdk_bridge/tavi_util.h"

namespace Tavi {

MessageCenter& MessageCenter::Instance(eng::World& world) {
  if (MessageCenter* existing = instance_.get()) return *existing;
  eng::GameObject* bridge = world.FindByName("TAVICallbackBridge", true);
  if (!bridge) bridge = world.CreateObject("TAVICallbackBridge");
  bridge->MarkSurviveLoads();
  MessageCenter* center = bridge->GetComponent<MessageCenter>();
  if (!center) center = bridge->AddComponent<MessageCenter>();
  instance_ = center;
  return *center;
}

void MessageCenter::Init() { TaviUtil::Log("Init TAVICallbackBridge"); }

}  // namespace Tavi

RS_REGISTER_COMPONENT(Tavi::MessageCenter, "Tavi.MessageCenter") {}
