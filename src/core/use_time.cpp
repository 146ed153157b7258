#include "core/use_time.h"

#include "platform/component_type.h"
#include "platform/object.h"

void UseTime::OnFirstFrame() { rootTransform = object().Root(); }
void UseTime2::OnFirstFrame() { rootTransform = object().Root(); }
void UseTime3::OnFirstFrame() { rootTransform = object().Root(); }

int UseLayerOf(const eng::GameObject& object) {
  if (object.GetComponent<UseTime>()) return 1;
  if (object.GetComponent<UseTime2>()) return 2;
  if (object.GetComponent<UseTime3>()) return 3;
  return 0;
}

eng::Collider* OpeningRippleOf(const eng::GameObject& layer) {
  if (auto* second = layer.GetComponent<UseTime2>()) return second->c.get();
  if (auto* third = layer.GetComponent<UseTime3>()) return third->c.get();
  return nullptr;
}

RS_REGISTER_COMPONENT(UseTime, "UseTime") {
  t.Field("useTime", &UseTime::useTime);
  t.Field("child", &UseTime::child);
}
RS_REGISTER_COMPONENT(UseTime2, "UseTime2") {
  t.Field("useTime", &UseTime2::useTime);
  t.Field("child", &UseTime2::child);
}
RS_REGISTER_COMPONENT(UseTime3, "UseTime3") { t.Field("useTime", &UseTime3::useTime); }
