/*
 * Binds one movable node at a time to an anchor, driven wholly by trigger stays. A free node is
 * marked bound, CheckOtherAnchor may move it onto the anchor, and the position test that follows
 * in the same call decides whether the binding holds. The flags haveEqual and xifu carry the
 * verdict between these steps.
 */
#include "core/anchor.h"

#include "core/data_names.h"
#include "core/extend_can_move.h"
#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {

bool SamePosition(eng::Vec3 a, eng::Vec3 b) {
  const eng::Vec3 d = a - b;
  // Compares squared lengths, so the limit is a distance of 1e-5 units.
  return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

}  // namespace

void Anchor::OnTriggerStay(const eng::Contact& contact) {
  eng::GameObject& node = *contact.other;
  if (node.CompareTag(tags::kAnchor) || node.CompareTag(tags::kNodeWave)) return;
  auto* movable = node.GetComponent<ExtendCanMove>();
  if (!movable) return;
  if (!boundNode && !movable->isBound) {
    movable->isBound = true;
    CheckOtherAnchor(node);
    boundNode = &node;
  }
  // In the same call: a node that was not pulled here is let go at once and tried again at
  // the next stay.
  eng::GameObject* bound = boundNode.get();
  if (bound && !SamePosition(bound->position(), object().position())) {
    if (auto* boundMovable = bound->GetComponent<ExtendCanMove>()) boundMovable->isBound = false;
    boundNode = nullptr;
    // CheckOtherAnchor only moves these flags away from their defaults before its early return;
    // without this reset one refusal would block every later pull.
    haveEqual = false;
    xifu = true;
  }
}

void Anchor::CheckOtherAnchor(eng::GameObject& node) {
  nearestDis = eng::Distance(object().position(), node.position());
  for (eng::GameObject* other : world().FindAllWithTag(tags::kAnchor)) {
    if (other == &object()) continue;
    const float d = eng::Distance(other->position(), node.position());
    if (d == 0) haveEqual = true;
    // Strictly nearer: at equal distances neither anchor yields to the other.
    if (d < nearestDis) xifu = false;
  }
  if (haveEqual || !xifu) return;
  node.SetPosition(object().position());
  dis = 0;
  haveEqual = false;
  xifu = true;
}

RS_REGISTER_COMPONENT(Anchor, "Anchor") {}

}  // namespace game
