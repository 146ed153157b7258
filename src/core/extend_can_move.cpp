/*
 * Lets a node be dragged and keeps its side effects in step. A press raises the manager's picked
 * flag, which a drag needs before FollowPointer may move the node, and a release hands over to the
 * manager's waitPick routine. Anchor and this class share isBound and boundNode: trigger entry
 * remembers an occupied anchor in triggle, and FollowPointer then refuses positions close to it.
 * InstanceWave makes the ghost that later drags carry along.
 */
#include "core/extend_can_move.h"

#include "core/anchor.h"
#include "core/data_names.h"
#include "core/manager_game.h"
#include "core/movable_node_finger.h"
#include "core/node_parts.h"
#include "platform/anim/animator.h"
#include "platform/anim/tweens.h"
#include "platform/component_type.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/targets.h"
#include "platform/world.h"
#include "platform/storage/text_safety.h"
#include "ui/panel_game.h"

namespace game {

namespace {

// Measured from the pointer, not from the node: at 0.8 or less the node stays put, beyond that it
// jumps to the pointer.
constexpr float kAnchorHold = 0.8f;
constexpr float kGhostDepth = 49;

bool DemonstrationPlaying() {
  PanelGame* hud = PanelGame::Instance();
  return hud && hud->isPlayings;
}

}  // namespace

void ExtendCanMove::OnFirstFrame() {
  canMove = true;
  if (ManagerGame* manager = ManagerGame::Instance()) manager->picked = false;
  isHideArrow = false;
}

void ExtendCanMove::Step() {
  ManagerGame* manager = ManagerGame::Instance();
  if (!manager || !(manager->EditorMode || manager->GetGameStage() == GameStage::START)) return;
  auto* animator = object().GetComponent<eng::Animator>();
  // Only Standby is replaced, so once StandbyFloat runs, later steps don't restart it.
  if (animator && animator->CurrentStateName(0) == states::kStandby) animator->Play(states::kStandbyFloat, 0, 0);
}

void ExtendCanMove::OnPress(const eng::PointerEvent&) {
  if (ManagerGame* manager = ManagerGame::Instance()) manager->picked = true;
}

void ExtendCanMove::OnRelease(const eng::PointerEvent&) { StartRoutine(ManagerGame::waitPick()); }

void ExtendCanMove::OnDrag(const eng::PointerEvent& event) {
  ManagerGame* manager = ManagerGame::Instance();
  if (!manager) return;
  const GameStage stage = manager->GetGameStage();
  // LISTEN and END, a ripple already put out or a running demonstration each hold the node still,
  // and so does EditorMode.
  if (!manager->EditorMode && stage != GameStage::LISTEN && stage != GameStage::END && manager->picked &&
      !manager->isPutWave && !DemonstrationPlaying())
    FollowPointer(event.world);
  // Also on a drag that does not move the node.
  if (world().ExistsTag(tags::kArrow) && !isHideArrow && stage == GameStage::START && !DemonstrationPlaying())
    HideFingers();
}

void ExtendCanMove::FollowPointer(eng::Vec3 p) {
  ManagerGame* manager = ManagerGame::Instance();
  const float mx = manager->isIPhoneX ? 3.5f : 2.5f;
  const float my = manager->isIPhoneX ? 3.0f : 2.0f;
  const eng::Vec3 c = manager->cameraSceneToWorld;
  // The view is taken as centred on the origin. For a corner at (10, 6) and the smaller margins, x
  // must lie within -7.5 to 7.5 and y within -4 to 4, borders excluded. A pointer outside leaves
  // the node at its last place instead of clamping it.
  const bool inside = -(c.x - mx) < p.x && p.x < c.x - mx && -(c.y - my) < p.y && p.y < c.y - my;
  if (!inside) return;
  // An anchor that already holds a node keeps this one off it.
  if (triggle && eng::Distance(triggle->position(), p) <= kAnchorHold) return;
  object().SetPosition({p.x, p.y, -1});
  const eng::Vec3 at = object().position();
  if (nw) nw->SetPosition({at.x, at.y, kGhostDepth});
}

void ExtendCanMove::HideFingers() {
  // Set even if no finger matches, so OnDrag searches the arrows only once per node.
  isHideArrow = true;
  for (eng::GameObject* arrow : world().FindAllWithTag(tags::kArrow)) {
    for (const auto& component : arrow->components()) {
      auto* finger = dynamic_cast<MovableNodeFinger*>(component.get());
      if (finger && finger->CanMoveTarget() == &object()) finger->HideCanMove();
    }
  }
}

void ExtendCanMove::OnTriggerEnter(const eng::Contact& contact) {
  if (!contact.other->CompareTag(tags::kAnchor)) return;
  eng::LogDebug("this is canmove" + eng::PrintableForLog(contact.other->name()));
  auto* anchor = contact.other->GetComponent<Anchor>();
  // Checked at entry only: an anchor that binds a node later is not remembered here.
  if (anchor && anchor->boundNode) triggle = contact.other;
}

void ExtendCanMove::InstanceWave() {
  ManagerGame* manager = ManagerGame::Instance();
  eng::ColorTarget* material = MaterialOf(object());
  // Alpha must be exactly 1, so a node still fading in gets no ghost.
  if ((manager && manager->isPutWave) || !material || material->GetColor().a != 1) return;
  const eng::Vec3 at = object().position();
  eng::GameObject* ghost = world().Instantiate(preWave.name, {at.x, at.y, kGhostDepth});
  if (!ghost) return;
  nw = ghost;
  eng::ColorTarget* ghostMaterial = MaterialOf(*ghost);
  if (!ghostMaterial) return;
  ghostMaterial->SetColor(material->GetColor());
  // The callback runs after 0.5 + 1.3 = 1.8, when the ghost may already be gone, so it captures a
  // reference it can test.
  eng::ObjectRef target = ghost;
  FadeMaterial(ghost, 0, 1.3, eng::TweenOptions().Delay(0.5).OnComplete([target] {
    if (target) target->world().Destroy(target.get());
  }));
}

RS_REGISTER_COMPONENT(ExtendCanMove, "ExtendCanMove") {
  t.Field("preWave", &ExtendCanMove::preWave);
  t.Method("InstanceWave", &ExtendCanMove::InstanceWave);
}

}  // namespace game
