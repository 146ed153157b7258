/*
 * Feeds drags, wheel steps and frame time into a ScrollMotion, which keeps the position in cells
 * and reports back through callbacks set at creation. Position and selection reports go on to the
 * public listeners, while scroll targets go to the virtual StoreSelected. The public fields are
 * copied into the motion's settings before it scrolls, steps or takes a drag position. The two
 * concrete scrollers at the end add only where a list opens and, for the stage lists, the saved
 * index.
 */
#include "ui/snap_scroller.h"

#include <algorithm>
#include <cmath>

#include "platform/object.h"
#include "platform/services.h"
#include "platform/world.h"
#include "ui/data_names.h"
#include "ui/panel_level.h"
#include "ui/screen_helpers.h"

namespace game {

namespace {

constexpr int kPrimaryButton = 0;
// A wheel step is a drag of a fifth of the viewport.
constexpr float kWheelStepViewports = 0.2f;

}  // namespace

void SnapScroller::OnCreate() {
  // The callbacks capture a handle and test it at each call, so they do not depend on a raw
  // pointer to the scroller staying valid.
  eng::Handle<SnapScroller> self(this);
  motion_.onPosition = [self](float position) {
    if (SnapScroller* scroller = self.get()) scroller->OnUpdatePosition.Call(position);
  };
  motion_.onItemSelected = [self](int index) {
    if (SnapScroller* scroller = self.get()) scroller->OnItemSelected.Call(index);
  };
  motion_.onScrollTarget = [self](int index) {
    if (SnapScroller* scroller = self.get()) scroller->StoreSelected(index);
  };
}

// The fields may change at any time (the screens set the sensitivity); the motion reads them
// at each use.
void SnapScroller::SyncSettings() {
  ScrollSettings& s = motion_.settings;
  s.direction = directionOfRecognize == 1 ? ScrollSettings::Direction::Horizontal : ScrollSettings::Direction::Vertical;
  // Values other than 0 and 2 select Elastic, just as a direction other than 1 selects Vertical
  // above.
  s.movement = movementType == 0   ? ScrollSettings::Movement::Unrestricted
               : movementType == 2 ? ScrollSettings::Movement::Clamped
                                   : ScrollSettings::Movement::Elastic;
  s.elasticity = elasticity;
  s.scrollSensitivity = scrollSensitivity;
  s.inertia = inertia;
  s.decelerationRate = decelerationRate;
  s.snapEnable = snapEnable;
  s.snapVelocityThreshold = snapVelocityThreshold;
  s.snapDuration = snapDuration;
}

eng::UiRect* SnapScroller::Viewport() const {
  if (eng::UiRect* rect = viewport.get()) return rect;
  return object().GetComponent<eng::UiRect>();
}

// Measures along the axis in the motion's settings, not the field, so SyncSettings has to run
// first. Without a rect the size is 0.
float SnapScroller::ViewportSize() const {
  const eng::UiRect* rect = Viewport();
  if (!rect) return 0;
  const eng::Vec2 size = rect->Size();
  return motion_.settings.direction == ScrollSettings::Direction::Horizontal ? size.x : size.y;
}

void SnapScroller::ScrollTo(int index, float duration) {
  SyncSettings();
  // Step passes the same unscaled clock, so an eased scroll's start and its progress are measured
  // on one time base.
  motion_.ScrollTo(index, duration, world().time().unscaledTime);
}

void SnapScroller::Step() {
  SyncSettings();
  motion_.Step(world().time().unscaledTime, world().time().unscaledDeltaTime);
}

void SnapScroller::OnDragStart(const eng::UiPointerEvent& event) {
  if (event.button != kPrimaryButton) return;
  SyncSettings();
  const eng::UiRect* rect = Viewport();
  const auto local = rect ? rect->ScreenToLocal(event.pressPosition) : std::nullopt;
  // The drag is anchored where the press began, not where the pointer was when the drag was
  // recognised.
  if (local) motion_.DragStart(*local);
}

void SnapScroller::OnDragMove(const eng::UiPointerEvent& event) {
  if (event.button != kPrimaryButton) return;
  const eng::UiRect* rect = Viewport();
  const auto local = rect ? rect->ScreenToLocal(event.position) : std::nullopt;
  if (!local) return;
  SyncSettings();
  motion_.DragMove(*local, ViewportSize());
}

void SnapScroller::OnDragEnd(const eng::UiPointerEvent& event) {
  if (event.button == kPrimaryButton) motion_.DragEnd();
}

void SnapScroller::OnUiScroll(const eng::UiScrollEvent& event) {
  SyncSettings();
  const int count = motion_.dataCount();
  // The wheel is ignored for an empty list, at zero or negative sensitivity, and while a drag
  // holds the position.
  if (count <= 0 || scrollSensitivity <= 0 || event.steps == 0 || motion_.dragging()) return;
  const float cells = event.steps * scrollSensitivity * kWheelStepViewports;
  // A nonzero step moves at least one whole cell. One step at sensitivity 5 gives 1 * 5 * 0.2 = 1
  // cell; at sensitivity 1 it gives 0.2, which rounds to 0 and is raised to 1. Negative steps
  // mirror this with -1.
  const int step = static_cast<int>(cells > 0 ? std::max(1.0f, std::round(cells)) : std::min(-1.0f, std::round(cells)));
  // Towards the top of the content is towards the first cell.
  int target = static_cast<int>(std::lround(motion_.position())) - step;
  // At the first cell a step of 1 would give target -1, which becomes 0. The count check above
  // keeps the upper bound from falling below the lower one.
  if (motion_.settings.movement != ScrollSettings::Movement::Unrestricted) target = std::clamp(target, 0, count - 1);
  ScrollTo(target, snapDuration);
}

void ScrollPositionController::OnActivated() { ScrollTo(eng::Prefs().GetInt(SelectedKey()), 0); }

void ScrollPositionController::OnFirstFrame() {
  const eng::GameObject* list = object().parent();
  if (!list || !list->GetComponent<PanelLevel>()) return;
  const auto stored = static_cast<float>(eng::Prefs().GetInt(SelectedKey()));
  // The stored cell becomes the drag start even when there is no data yet; only the visible
  // position falls back to 0 in that case.
  SetDragStartPosition(stored);
  UpdatePosition(dataCount() > 0 ? stored : 0);
}

std::string_view ScrollPositionController::SelectedKey() const {
  const eng::GameObject* list = object().parent();
  // The name is tested before the panel, so a hard list keeps its own key whatever its panel's
  // isHidLevel says. A missing parent or panel ends at kPlayerSelected.
  if (list && list->name() == objects::kHardList) return kHardSelected;
  const PanelLevel* panel = list ? list->GetComponent<PanelLevel>() : nullptr;
  return panel && panel->isHidLevel ? kHidePlayerSelected : kPlayerSelected;
}

void ScrollPositionController::StoreSelected(int index) { eng::Prefs().SetInt(SelectedKey(), index); }

void MorePositionController::OnFirstFrame() {
  const eng::GameObject* list = object().parent();
  if (!list) return;
  // -1 stands for a parent that is neither menu list; the scroller is then left where it is.
  int first = -1;
  if (list->name() == objects::kMoreList) first = 2;
  if (list->name() == objects::kMainMenuList) first = 0;
  if (first < 0) return;
  UpdatePosition(static_cast<float>(first));
  ScrollTo(first, 0);
}

RS_REGISTER_COMPONENT(ScrollPositionController, "ScrollPositionController") { DescribeScrollerFields(t); }
RS_REGISTER_COMPONENT(MorePositionController, "MorePositionController") { DescribeScrollerFields(t); }

}  // namespace game
