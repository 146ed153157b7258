#include "core/extend_can_move.h"

#include "core/manager_game.h"
#include "platform/anim/animator.h"
#include "platform/component_type.h"
#include "platform/object.h"

void ExtendCanMove::OnFirstFrame() {
  canMove = true;
  if (ManagerGame* manager = ManagerGame::Instance()) manager->picked = false;
  isHideArrow = false;
}

void ExtendCanMove::Step() {
  ManagerGame* manager = ManagerGame::Instance();
  if (!manager || !(manager->EditorMode || manager->GetGameStage() == GameStage::START)) return;
  auto* animator = object().GetComponent<eng::Animator>();
  if (animator && animator->CurrentStateName(0) == "Standby") animator->Play("StandbyFloat", 0, 0);
}

void ExtendCanMove::OnPress(const eng::PointerEvent&) {
  if (ManagerGame* manager = ManagerGame::Instance()) manager->picked = true;
}

void ExtendCanMove::OnRelease(const eng::PointerEvent&) { StartRoutine(ManagerGame::waitPick()); }

RS_REGISTER_COMPONENT(ExtendCanMove, "ExtendCanMove") {}
