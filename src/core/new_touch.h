#pragma once
#include <optional>

#include "core/hit_record.h"
#include "platform/component.h"

namespace game {

// A sound node's hit record. A layered node keeps all its hits on its first layer "NodeNo1":
// the second layer writes into its parent's record, the third into its grandparent's.
class NewTouch : public eng::Component, public HitRecord {
 public:
  void OnFirstFrame() override;  // starts with empty recording lists
  void OnTriggerEnter(const eng::Contact& contact) override;
};

// Where a ripple's hit on a sound node object counts: an unlimited node or a first layer keeps
// it in its own record; a second or third layer passes it up to its parent's or grandparent's,
// except for the ripple that opened the layer above it. Nothing for any other object.
struct HitTarget {
  NewTouch* record = nullptr;  // null when the data gave the node no record
  bool layered = false;
};
std::optional<HitTarget> HitTargetFor(eng::GameObject& node, const eng::GameObject* ripple);

}  // namespace game
