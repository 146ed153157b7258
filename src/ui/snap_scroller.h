#pragma once
#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/handle.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/ui_listeners.h"
#include "platform/ui/ui_rect.h"
#include "ui/scroll_motion.h"
#include "ui/stage_scroller.h"

namespace game {

// The snapping scroller of a list: its position in cells follows drags over the viewport, runs
// on, springs back past an end and snaps to a cell (ScrollMotion), on unscaled time. Each new
// position is raised to the list view. A wheel step moves a fifth of a viewport's drag at the
// scroll sensitivity (one cell at the lists' 5), then eases to that cell; sensitivity 0 holds
// the list still for the wheel as for drags. A press that becomes a drag never clicks a cell.
class SnapScroller : public eng::Component, public StageScroller, public eng::UiDragHandler, public eng::UiScrollHandler {
 public:
  eng::Handle<eng::UiRect> viewport;  // empty: this object's rect
  int directionOfRecognize = 0;       // ScrollSettings::Direction
  int movementType = 1;               // ScrollSettings::Movement
  float elasticity = 0.1f;
  float scrollSensitivity = 1;
  bool inertia = true;
  float decelerationRate = 0.03f;
  bool snapEnable = true;
  float snapVelocityThreshold = 0.5f;
  float snapDuration = 0.3f;

  eng::UiListeners<float> OnUpdatePosition;
  eng::UiListeners<int> OnItemSelected;

  void OnCreate() override;
  void Step() override;

  void SetScrollSensitivity(float sensitivity) override { scrollSensitivity = sensitivity; }
  void ScrollTo(int index, float duration) override;
  void UpdatePosition(float position) { motion_.UpdatePosition(position); }
  void SetDataCount(int count) { motion_.SetDataCount(count); }
  int dataCount() const { return motion_.dataCount(); }
  float currentScrollPosition() const { return motion_.position(); }
  bool autoScrolling() const { return motion_.autoScrolling(); }

  void OnDragStart(const eng::UiPointerEvent& event) override;
  void OnDragMove(const eng::UiPointerEvent& event) override;
  void OnDragEnd(const eng::UiPointerEvent& event) override;
  void OnUiScroll(const eng::UiScrollEvent& event) override;

 protected:
  // Where an eased scroll goes, before it starts: the stage lists remember it.
  virtual void StoreSelected(int) {}
  void SetDragStartPosition(float position) { motion_.SetDragStartPosition(position); }

 private:
  eng::UiRect* Viewport() const;
  float ViewportSize() const;
  void SyncSettings();

  ScrollMotion motion_;
};

// The scroller's data fields, for each registered scroller type.
template <class T>
void DescribeScrollerFields(eng::TypeBuilder<T>& t) {
  t.Field("viewport", static_cast<eng::Handle<eng::UiRect> T::*>(&SnapScroller::viewport));
  t.Field("directionOfRecognize", static_cast<int T::*>(&SnapScroller::directionOfRecognize));
  t.Field("movementType", static_cast<int T::*>(&SnapScroller::movementType));
  t.Field("elasticity", static_cast<float T::*>(&SnapScroller::elasticity));
  t.Field("scrollSensitivity", static_cast<float T::*>(&SnapScroller::scrollSensitivity));
  t.Field("inertia", static_cast<bool T::*>(&SnapScroller::inertia));
  t.Field("decelerationRate", static_cast<float T::*>(&SnapScroller::decelerationRate));
  t.Field("snapEnable", static_cast<bool T::*>(&SnapScroller::snapEnable));
  t.Field("snapVelocityThreshold", static_cast<float T::*>(&SnapScroller::snapVelocityThreshold));
  t.Field("snapDuration", static_cast<float T::*>(&SnapScroller::snapDuration));
}

// The stage lists' scroller: it remembers the cell each eased scroll goes to under its list's
// key ("PlayerSelected", "HidePlayerSelected", "HardSelected", chosen by its parent) and goes
// back to it whenever the list is shown again.
class ScrollPositionController : public SnapScroller {
 public:
  void OnActivated() override;
  void OnFirstFrame() override;

  // The key of this scroller's list.
  std::string_view SelectedKey() const;

 protected:
  void StoreSelected(int index) override;
};

// The menus' scroller: it remembers nothing, and opens the mode carousel ("MainMenu") on its
// first cell and the creator menu's ("More") on its third.
class MorePositionController : public SnapScroller {
 public:
  void OnFirstFrame() override;
};

}  // namespace game
