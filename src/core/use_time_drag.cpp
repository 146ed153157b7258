/*
 * Turns presses, drags and releases on a node's first layer into movement of the node's root
 * object. Each handler first asks InCreator: in the creator it leaves selection, snapping and ring
 * previews to the root's CreatorCanMove, and in play PlayDrag moves the root itself once the stage
 * allows it. touchTime links the creator handlers: drags add to it and a completed release clears
 * it.
 */
#include <cmath>

#include "core/extend_can_move.h"
#include "core/manager_game.h"
#include "core/pointer_over_ui.h"
#include "core/use_time.h"
#include "creator/creator_can_move.h"
#include "creator/get_node_use_time.h"
#include "creator/panel_creator.h"
#include "platform/object.h"
#include "platform/world.h"
#include "ui/panel_game.h"

namespace game {

// The first layer carries the node's pointer handling: in the level creator it forwards to the
// root's creator drag, in play it drags a movable layered node.

namespace {

constexpr float kCreatorHoldSeconds = 0.3f;

bool InCreator() {
  ManagerGame* manager = ManagerGame::Instance();
  return manager && manager->EditorMode;
}

CreatorCanMove* CreatorDragOf(eng::GameObject& root) { return root.GetComponent<CreatorCanMove>(); }

}  // namespace

void UseTime::OnPress(const eng::PointerEvent&) {
  if (!InCreator() || PointerOverUi(world())) return;
  if (CreatorCanMove* drag = CreatorDragOf(*object().Root())) drag->WhenMouseDown();
}

void UseTime::OnDrag(const eng::PointerEvent& event) {
  if (!InCreator()) return PlayDrag(event);
  if (!PointerOverUi(world())) CreatorDrag(event);
}

void UseTime::OnRelease(const eng::PointerEvent&) {
  if (!InCreator() || PointerOverUi(world())) return;
  CreatorCanMove* drag = CreatorDragOf(*object().Root());
  if (!drag) return;
  // UTchildMouseUp may snap the root to a new place, so the ghost line is redrawn after it.
  drag->UTchildMouseUp();
  RedrawGhostLine();
  // Otherwise the next short touch would start past the hold limit and move the node at once.
  touchTime = 0;
}

void UseTime::RedrawGhostLine() {
  eng::GameObject* root = object().Root();
  auto* descriptor = root->GetComponent<GetNodeUseTime>();
  CreatorCanMove* drag = CreatorDragOf(*root);
  eng::GameObject* ghost = descriptor ? descriptor->moveChild.get() : nullptr;
  if (!drag || !ghost) return;
  auto* ghostDrag = ghost->GetComponent<CreatorCanMove>();
  drag->LineToChild(ghost->position(), ghostDrag ? ghostDrag->childLine.get() : nullptr);
}

void UseTime::CreatorDrag(const eng::PointerEvent& event) {
  eng::GameObject* root = object().Root();
  CreatorCanMove* drag = CreatorDragOf(*root);
  if (!drag) return;
  touchTime += static_cast<float>(world().time().deltaTime);
  // A short touch selects the node without moving it.
  if (touchTime < kCreatorHoldSeconds) return;
  if (PanelCreator* board = PanelCreator::Instance()) board->SetChosedPosition(object().position());
  drag->SetSorptioned();
  drag->UTchildGroupUp();
  RedrawGhostLine();
  // OnDrag comes here only when InCreator has found a manager, so the pointer is used directly.
  ManagerGame* manager = ManagerGame::Instance();
  const float marginY = manager->isIPhoneX ? 3.5f : 3.0f;
  const eng::Vec3 p = event.world;
  // A pointer outside the limits leaves the root where it last was instead of clamping it. With
  // cameraSceneToWorld.y at 10 and a margin of 3, y must lie strictly between -7 and 7.
  if (p.x > -11 && p.x < 11 && std::fabs(p.y) < manager->cameraSceneToWorld.y - marginY) root->SetPosition(p);
}

void UseTime::PlayDrag(const eng::PointerEvent& event) {
  ManagerGame* manager = ManagerGame::Instance();
  if (!manager) return;
  const GameStage stage = manager->GetGameStage();
  PanelGame* hud = PanelGame::Instance();
  eng::GameObject* root = object().Root();
  if (stage == GameStage::LISTEN || stage == GameStage::END || !manager->picked || manager->isPutWave) return;
  // Only a root with ExtendCanMove moves in play, and not while the HUD reports isPlayings; a
  // missing HUD does not block the drag.
  if (!root->GetComponent<ExtendCanMove>() || (hud && hud->isPlayings)) return;
  const float marginX = manager->isIPhoneX ? 3.5f : 2.5f;
  const float marginY = manager->isIPhoneX ? 3.0f : 2.0f;
  const eng::Vec3 p = event.world;
  const eng::Vec3 corner = manager->cameraSceneToWorld;
  if (std::fabs(p.x) < corner.x - marginX && std::fabs(p.y) < corner.y - marginY) root->SetPosition(p);
}

}  // namespace game
