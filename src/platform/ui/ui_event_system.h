#pragma once
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/ui_hit_test.h"
#include "platform/world_system.h"

namespace eng {

class Component;
class Input;
class UiInputField;

// Turns the primary pointer into UI events in phase 1, after Input. A press goes to the
// topmost raycast target; elements under a non-interactable canvas group block it but receive
// nothing. A press that moves past the drag threshold while some handler above the pressed
// element takes drags becomes a drag and never clicks. A drag always ends with one end event
// while its handler exists, even if the handler was deactivated meanwhile, so it never stays
// stuck dragging. Wheel steps go to the nearest scroll handler under the pointer. The focused
// text entry (a UiEditable component) receives the frame's typing.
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

  // The focused one-line field; nullptr when none, or another kind of entry has the focus.
  UiInputField* FocusedField() const;
  // The focused entry of any kind.
  Component* FocusedEditor() const { return focused_.get(); }
  // `editor` must be a UiEditable component.
  void Focus(Component& editor);
  // Ends the focused entry's edit (its end-edit listeners run).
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
  void Scroll(const Input& input);
  // The element under the point when it may receive events.
  GameObject* EventElementAt(Vec2 screen) const;
  static UiPointerEvent EventOf(const Press& press, Vec2 position);

  World& world_;
  Press press_;
  Handle<Component> focused_;
};

}  // namespace eng
