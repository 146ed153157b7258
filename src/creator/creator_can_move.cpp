/*
 * Moves objects on the creator's board, from the delayed selection through the drag to the snap on
 * release. Drag steps clear the snap state and follow the pointer; Release then tries the grid
 * first and the circle only when the grid step did not claim the object, with sorptioned as the
 * signal between them. Layered nodes enter through WhenMouseDown, SetSorptioned and the UTchild
 * methods instead of the pointer events. The selected node and the circle's centre and members
 * live on PanelCreator, which these objects share.
 */
#include "creator/creator_can_move.h"

#include <cmath>

#include "core/data_names.h"
#include "core/extend_can_move.h"
#include "core/manager_game.h"
#include "core/movable_node_finger.h"
#include "core/node_audio.h"
#include "core/pointer_over_ui.h"
#include "creator/board_nodes.h"
#include "creator/creator_snap.h"
#include "creator/get_node_use_time.h"
#include "creator/panel_creator.h"
#include "platform/component_type.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/render/line_renderer.h"
#include "platform/services.h"
#include "platform/world.h"
#include "ui/panel_game.h"

namespace game {

namespace {

constexpr double kSelectDelay = 0.1;
constexpr float kHoldBeforeDrag = 0.3f;
constexpr float kBoardHalfWidth = 11;
constexpr float kBoardTopMargin = 3;
constexpr float kResetGridDistance = 1.5f;

bool OnPhone() {
  const eng::PlatformId platform = eng::Platform();
  return platform == eng::PlatformId::Android || platform == eng::PlatformId::IPhone;
}

void SetLine(eng::GameObject* line, std::array<eng::Vec3, 2>& record, eng::Vec3 from, eng::Vec3 to) {
  record = {from, to};
  if (!line) return;
  if (auto* renderer = line->GetComponent<eng::LineRenderer>()) renderer->SetPositions({from, to});
}

void RemoveMember(std::vector<eng::ObjectRef>& members, const eng::GameObject* object) {
  std::erase_if(members, [object](const eng::ObjectRef& m) { return m.get() == object; });
}

}  // namespace

void CreatorCanMove::OnFirstFrame() {
  // UseTime::PlayDrag refuses to move a layered node while picked is false.
  if (ManagerGame* manager = ManagerGame::Instance()) manager->picked = false;
  isHideArrow = false;
  lineV3 = {};
  groupUpTrs.clear();
}

bool CreatorCanMove::IsBoardNode() const {
  return !object().CompareTag(tags::kEditorWave) && !object().CompareTag(tags::kInterfere);
}

// --- press and selection

void CreatorCanMove::OnPress(const eng::PointerEvent&) {
  pressedAt_ = object().position();
  StartRoutine(waitMouseDown());
}

eng::Routine CreatorCanMove::waitMouseDown() {
  // The UI test comes after the delay and so sees the state at that moment: phones ask the board's
  // isTouching, other platforms ask about the pointer.
  co_await eng::Wait(kSelectDelay);
  if (OnPhone()) {
    PanelCreator* board = PanelCreator::Instance();
    if (board && board->isTouching) co_return;
  } else if (PointerOverUi(world())) {
    co_return;
  }
  WhenMouseDown();
}

void CreatorCanMove::WhenMouseDown() {
  PanelCreator* board = PanelCreator::Instance();
  if (!board) return;
  // Recorded again because a layered node's first layer calls this directly, without OnPress.
  pressedAt_ = object().position();
  if (IsBoardNode()) {
    board->SetChosedPosition(object().position());
    board->thisNode = &object();
    board->CheckThisNodeInfo();
    auto* descriptor = object().GetComponent<GetNodeUseTime>();
    if (descriptor && descriptor->type == "Normal")
      if (eng::GameObject* holder = NoteHolder(object())) PlaySound(*holder);
  }
  if (board->groupMode && board->canGetCenter) {
    // Clearing canGetCenter makes one tap take one centre. A former member leaves trailNode, as
    // the centre would otherwise count as a ring of radius 0.
    board->groupCenter = &object();
    board->canGetCenter = false;
    board->SetHaveCenter();
    if (isTrail) RemoveMember(board->trailNode, &object());
    eng::LogDebug("中心" + object().name());
  }
  // isTrail keeps an object from joining twice, and the centre test keeps the object just made
  // centre from also becoming a member.
  if (board->groupMode && board->canGetTrail && !isTrail && board->groupCenter.get() != &object()) {
    board->trailNode.emplace_back(&object());
    isTrail = true;
    for (const eng::ObjectRef& member : board->trailNode)
      if (member) eng::LogDebug(member->name());
  }
  if (board->groupMode && !board->trailNode.empty()) board->CleanTrailNode();
}

// --- the drag

void CreatorCanMove::ResetClose() {
  // GridSorption narrows this to the distance of its last snap, so without the reset the next
  // search would start from that smaller value.
  gridClosestNode = kResetGridDistance;
  SorptionNode = {};
  groupSorptionNode = {};
  vToGroupCenter = 0;
  GroupCloestNode = 0;
  ringFound_ = false;
  onGroup = false;
}

void CreatorCanMove::SetSorptioned() {
  sorptioned = false;
  ResetClose();
}

// Either end of the link may be the one dragged: a ghost draws with its own childLine, while a
// movable node borrows the line held by its ghost.
void CreatorCanMove::RedrawLink() {
  if (object().CompareTag(tags::kInterfere)) {
    if (eng::GameObject* node = interfereParent.get()) LineToChild(node->position(), childLine.get());
  } else if (IsMovable(object())) {
    if (eng::GameObject* ghost = GhostOf(object())) LineToChild(ghost->position(), GhostLineOf(object()));
  }
}

void CreatorCanMove::FollowPointer(eng::Vec3 p) {
  ManagerGame* manager = ManagerGame::Instance();
  if (!manager) return;
  // With cameraSceneToWorld.y at 10, top is 7 and y must lie strictly between -7 and 7. Outside
  // the limits the object keeps its last position.
  const float top = manager->cameraSceneToWorld.y - kBoardTopMargin;
  if (p.x > -kBoardHalfWidth && p.x < kBoardHalfWidth && p.y > -top && p.y < top) object().SetPosition({p.x, p.y, -1});
}

void CreatorCanMove::HideFingers() {
  ManagerGame* manager = ManagerGame::Instance();
  PanelGame* hud = PanelGame::Instance();
  if (isHideArrow || !world().ExistsTag(tags::kArrow) || !manager || manager->GetGameStage() != GameStage::START ||
      (hud && hud->isPlayings))
    return;
  // Set before the search so that later drag events skip the scan, even when no finger points at
  // this object.
  isHideArrow = true;
  for (eng::GameObject* arrow : world().FindAllWithTag(tags::kArrow))
    for (const auto& component : arrow->components())
      if (auto* finger = dynamic_cast<MovableNodeFinger*>(component.get()); finger && finger->CanMoveTarget() == &object())
        finger->HideCanMove();
}

void CreatorCanMove::OnDrag(const eng::PointerEvent& event) {
  if (PointerOverUi(world())) return;
  touchTime += static_cast<float>(world().time().deltaTime);
  // Hold time grows by one frame per drag event: at 0.125 s a frame, the third event reaches 0.375
  // and starts the drag.
  if (touchTime >= kHoldBeforeDrag) {
    SetSorptioned();
    PanelCreator* board = PanelCreator::Instance();
    if (board && IsBoardNode()) board->SetChosedPosition(object().position());
    RedrawLink();
    // The phones show rings only while members are being added; elsewhere in any circle mode.
    const bool circleCondition = board && board->groupMode && (!OnPhone() || board->canGetTrail);
    if (board && isTrail && board->groupCenter.get() != &object() && !board->GetOpenGrid() && circleCondition) GroupUp();
    FollowPointer(event.world);
  }
  HideFingers();
}

// --- the release

void CreatorCanMove::OnRelease(const eng::PointerEvent&) {
  if (PointerOverUi(world())) return;
  touchTime = 0;
  Release();
}

void CreatorCanMove::UTchildGroupUp() {
  PanelCreator* board = PanelCreator::Instance();
  if (board && board->groupMode && isTrail && !board->GetOpenGrid()) GroupUp();
}

void CreatorCanMove::UTchildMouseUp() {
  if (PointerOverUi(world())) return;
  Release();
}

void CreatorCanMove::Release() {
  // After a tap without a drag, sorptioned may still be true from the last snap, and the object is
  // then not snapped again.
  if (!sorptioned) GridSorption(object().position());
  RedrawLink();
  PanelCreator* board = PanelCreator::Instance();
  if (board && board->groupMode && isTrail && showTrail && !sorptioned) GroupSorption();
  if (board && IsBoardNode()) board->SetChosedPosition(object().position());
  // Compared after the snaps, so a drag that snaps back to its start does not withdraw the export.
  if (board && object().position() != pressedAt_) board->WithdrawExport();
  pressedAt_ = object().position();
}

// --- grid snap

void CreatorCanMove::GridSorption(eng::Vec3 p) {
  PanelCreator* board = PanelCreator::Instance();
  if (!board || !board->getTrainingWheel || !board->GetOpenGrid()) return;
  if (const auto g = NearestGridPoint(board->gridNodeV2, p, gridClosestNode)) {
    gridClosestNode = std::hypot(g->x - p.x, g->y - p.y);
    SorptionNode = {g->x, g->y, 0};
    auto* descriptor = object().GetComponent<GetNodeUseTime>();
    // Unlimited nodes (useTime 0) snap to depth -1, everything else to 0.
    if (descriptor && descriptor->useTime == 0) SorptionNode.z = -1;
    object().SetPosition(SorptionNode);
  }
  // Set even when no grid point was found, so the circle snap is skipped while the grid is in use.
  // The early return above leaves it false and lets the circle snap run.
  sorptioned = true;
}

// --- circle snap

void CreatorCanMove::GroupUp() {
  if (showTrail) return;
  // Set before the checks so that rings are built once per drag, not on every step; CleanGroupUp
  // clears it.
  showTrail = true;
  PanelCreator* board = PanelCreator::Instance();
  ManagerGame* manager = ManagerGame::Instance();
  eng::GameObject* centre = board ? board->groupCenter.get() : nullptr;
  if (!centre || !manager || manager->trailRound.empty()) return;
  for (const eng::ObjectRef& member : board->trailNode) {
    if (!member || member.get() == &object()) continue;
    const float d = eng::Distance(member->position(), centre->position());
    eng::GameObject* ring = world().Instantiate(manager->trailRound.name, centre->position());
    if (!ring) continue;
    ring->SetLocalScale({d, d, d});
    groupUpTrs.emplace_back(ring);
  }
}

void CreatorCanMove::CleanGroupUp() {
  for (const eng::ObjectRef& ring : groupUpTrs)
    if (ring) world().Destroy(ring.get());
  showTrail = false;
  groupUpTrs.clear();
}

void CreatorCanMove::makeSuerGroupClose(eng::Vec3 v) {
  PanelCreator* board = PanelCreator::Instance();
  eng::GameObject* centre = board ? board->groupCenter.get() : nullptr;
  if (!centre) return;
  vToGroupCenter = eng::Distance(v, centre->position());
  std::vector<eng::GameObject*> members;
  std::vector<float> radii;
  for (const eng::ObjectRef& member : board->trailNode) {
    if (!member || member.get() == &object()) continue;
    // Both lists grow together, so the index NearestRing gives for a radius also picks its member.
    // If it picks radius 5 for a distance of 4.5, GroupCloestNode becomes 0.5.
    members.push_back(member.get());
    radii.push_back(eng::Distance(centre->position(), member->position()));
  }
  const auto ring = NearestRing(radii, vToGroupCenter);
  if (!ring) return;
  onGroup = true;
  ringFound_ = true;
  GroupCloestNode = std::fabs(radii[*ring] - vToGroupCenter);
  groupSorptionNode = members[*ring]->position();
}

void CreatorCanMove::GroupSorption() {
  makeSuerGroupClose(object().position());
  PanelCreator* board = PanelCreator::Instance();
  eng::GameObject* centre = board ? board->groupCenter.get() : nullptr;
  if (onGroup && ringFound_ && centre) {
    groupTrailDis = eng::Distance(groupSorptionNode, centre->position());
    object().SetPosition(PanelCreator::qiujiaodian(centre->position(), object().position(), groupTrailDis));
    sorptioned = true;
  }
  // Runs whether or not a ring was found, so the previews go away and the next drag can build new
  // ones.
  CleanGroupUp();
}

// --- link lines

void CreatorCanMove::LineToChild(eng::Vec3 to, eng::GameObject* line) { SetLine(line, lineV3, object().position(), to); }

void CreatorCanMove::ReloadLineToChild(eng::Vec3 to, eng::GameObject* line) {
  lineV3 = {};
  SetLine(line, lineV3, object().position(), to);
}

RS_REGISTER_COMPONENT(CreatorCanMove, "CreatorCanMove") {}

}  // namespace game
