#pragma once
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/ui_hit_test.h"
#include "platform/world_system.h"

namespace eng {

class Input;
class UiInputField;

// Turns the primary pointer into UI events in phase 1, after Input. A press goes to the
// topmost raycast target; elements under a non-interactable canvas group block it but receive
// nothing. A press that moves past the drag threshold while some handler above the pressed
// element takes drags becomes a drag and never clicks. A drag always ends with one end event
// while its handler exists, even if the handler was deactivated meanwhile, so it never stays
// stuck dragging.
class UiEventSystem : public WorldSystem {
 public:
  explicit UiEventSystem(World& world) : world_(world) {}
  static UiEventSystem* Of(World& world);

  float dragThreshold = 10;  // pixels at a dpi scale of 1

  void PollInput(World& world) override;

  UiHit HitTest(Vec2 screen) const { return HitTestUi(world_, screen); }
  // Whether a UI element that blocks input lies under the point.
  bool IsScreenPointOverUi(Vec2 screen) const { return HitTest(screen).element != nullptr; }
  bool IsPointerOverUi() const;
  bool IsTouchOverUi(int touchId) const;

  UiInputField* FocusedField() const;
  void Focus(UiInputField& field);
  // Ends the focused field's edit (its end-edit listeners run).
  void ClearFocus();

 private:
  struct Press {
    bool active = false;
    bool dragging = false;
    Vec2 pressPosition;
    Vec2 lastPosition;
    ObjectRef clickTarget;
    ObjectRef dragTarget;
  };
  void BeginPress(Vec2 position);
  void TrackPress(Vec2 position);
  void EndPress(Vec2 position);
  void Type(const Input& input);
  // The element under the point when it may receive events.
  GameObject* EventElementAt(Vec2 screen) const;
  static UiPointerEvent EventOf(const Press& press, Vec2 position);

  World& world_;
  Press press_;
  Handle<UiInputField> focused_;
};

}  // namespace eng
