/*
 * Records when ripples reach sound nodes. A contact enters through OnTriggerEnter, HitTargetFor
 * works out which node's record it belongs to, and the registry's current wave time is appended
 * there. Layered nodes thus gather their hits in one record, which the judging of an attempt can
 * read as a single list.
 */
#include "core/new_touch.h"

#include "core/data_names.h"
#include "core/scene_seting.h"
#include "core/use_time.h"
#include "creator/get_node_use_time.h"
#include "platform/component_type.h"
#include "platform/object.h"

namespace game {

namespace {

// A use time of 0 means unlimited. A node without the descriptor is not unlimited and goes on to
// the layer tests.
bool IsUnlimited(const eng::GameObject& node) {
  auto* descriptor = node.GetComponent<GetNodeUseTime>();
  return descriptor && descriptor->useTime == 0;
}

bool OpenedBy(const eng::Handle<eng::Collider>& opener, const eng::GameObject* ripple) {
  eng::Collider* collider = opener.get();
  return collider && &collider->object() == ripple;
}

NewTouch* RecordOf(eng::GameObject* object) { return object ? object->GetComponent<NewTouch>() : nullptr; }

}  // namespace

// The unlimited test comes first, so such a node keeps its own hits even if it also carries a
// layer component.
std::optional<HitTarget> HitTargetFor(eng::GameObject& node, const eng::GameObject* ripple) {
  if (IsUnlimited(node)) return HitTarget{node.GetComponent<NewTouch>(), false};
  if (node.GetComponent<UseTime>()) return HitTarget{node.GetComponent<NewTouch>(), true};
  if (auto* second = node.GetComponent<UseTime2>()) {
    if (OpenedBy(second->c, ripple)) return std::nullopt;
    return HitTarget{RecordOf(node.parent()), true};
  }
  // The third layer climbs two levels. If a parent is missing the record is null, and
  // OnTriggerEnter drops the hit.
  if (auto* third = node.GetComponent<UseTime3>()) {
    if (OpenedBy(third->c, ripple)) return std::nullopt;
    return HitTarget{RecordOf(node.parent() ? node.parent()->parent() : nullptr), true};
  }
  return std::nullopt;
}

// Only the recorded lists are emptied; the expected times and numbers come from the scene data and
// stay.
void NewTouch::OnFirstFrame() {
  getTriggerTime.clear();
  nodeNum.clear();
}

void NewTouch::OnTriggerEnter(const eng::Contact& contact) {
  if (!contact.other->CompareTag(tags::kNodeWave) && !contact.other->CompareTag(tags::kRandLumo)) return;
  const auto target = HitTargetFor(object(), contact.other);
  SceneSeting* registry = SceneSeting::Instance();
  if (!target || !target->record || !registry) return;
  // The time stored is the registry's wave time, not the world clock, and fristNodeTrigger rises
  // only for a hit that was really recorded.
  target->record->getTriggerTime.push_back(registry->putWaveTime);
  registry->fristNodeTrigger = true;
}

RS_REGISTER_COMPONENT(NewTouch, "NewTouch") {
  // The lists are declared in HitRecord, so their member pointers have the base class's type and
  // are cast to NewTouch's.
  t.Field("rightTimes", static_cast<std::vector<float> NewTouch::*>(&HitRecord::rightTimes));
  t.Field("rightNodeNum", static_cast<std::vector<int> NewTouch::*>(&HitRecord::rightNodeNum));
}

}  // namespace game
