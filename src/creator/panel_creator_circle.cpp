/*
 * Keeps the state of circle alignment: a centre, its members and the flags that say what the next
 * tap on the board means. SetCenter arms the choice of a centre, and once SetHaveCenter has
 * confirmed one, AddTrailNode can switch the adding of members on and off. StartClean and
 * CleanTrailNode remove one member in two steps, and ResetGroup dissolves the circle. Membership
 * is held twice, in trailNode and in a flag on the node's drag component, and both must change
 * together.
 */
#include "creator/creator_can_move.h"
#include "creator/creator_snap.h"
#include "creator/creator_text.h"
#include "creator/data_names.h"
#include "creator/panel_creator.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/ui/ui_text.h"

namespace game {

namespace {

constexpr std::string_view kAddMembers = "子点";
constexpr std::string_view kStopAdding = "取消";

}  // namespace

void PanelCreator::SetCenter() {
  isTouching = true;
  canGetCenter = true;
  groupMode = true;
}

void PanelCreator::AddTrailNode() {
  isTouching = true;
  std::string_view label;
  // Stopping is tested first, so a running selection can be ended whether or not a centre is set.
  // The label names what the next press will do.
  if (canGetTrail) {
    canGetTrail = false;
    label = kAddMembers;
  } else if (centerAlready) {
    canGetTrail = true;
    label = kStopAdding;
  } else {
    return;
  }
  eng::GameObject* holder = GroupBase ? GroupBase->Find(paths::kAddTrailText) : nullptr;
  if (auto* text = holder ? holder->GetComponent<eng::UiText>() : nullptr) ShowCreatorText(*text, label);
}

void PanelCreator::StartClean() {
  if (canClear) return;
  canClear = true;
  eng::LogDebug("清除开始");
}

void PanelCreator::CleanTrailNode() {
  if (!canClear) return;
  eng::GameObject* node = thisNode.get();
  // Works on the selection, so the tapped member must already be thisNode. A node that is no
  // member leaves the list as it is but still uses up the request.
  std::erase_if(trailNode, [node](const eng::ObjectRef& member) { return member.get() == node; });
  if (auto* drag = node ? node->GetComponent<CreatorCanMove>() : nullptr) drag->SetNodeIsTrail(false);
  canClear = false;
  eng::LogDebug("清除");
}

void PanelCreator::ResetGroup() {
  // The flags are cleared through the list, so this has to come before the list is emptied.
  for (const eng::ObjectRef& member : trailNode)
    if (auto* drag = member ? member->GetComponent<CreatorCanMove>() : nullptr) drag->SetNodeIsTrail(false);
  trailNode.clear();
  canGetTrail = false;
  groupMode = false;
  centerAlready = false;
  canGetCenter = true;
}

eng::Vec3 PanelCreator::qiujiaodian(eng::Vec3 c, eng::Vec3 p, float r) { return ProjectOntoCircle(c, p, r); }

}  // namespace game
