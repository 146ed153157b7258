/*
 * Once a frame, PollInput turns the primary pointer, the wheel and typing into calls on UI
 * components. BeginPress hit-tests the point and stores the click and drag targets in press_,
 * TrackPress turns the press into a drag once it has moved far enough, and EndPress sends either
 * the drag's end or a click. Targets are held as references that are looked up again at each send,
 * because a handler may destroy them. The text focus lives apart in focused_; typing is handled
 * last, so a field focused by this frame's click already receives it.
 */
#include "platform/ui/ui_event_system.h"

#include <cmath>
#include <vector>

#include "platform/input/input.h"
#include "platform/object.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_editable.h"
#include "platform/ui/ui_input_field.h"
#include "platform/world.h"

namespace eng {
namespace {

// Events bubble: the nearest object at or above the element with a handler takes them.
template <class Handler>
GameObject* NearestHandler(GameObject* element) {
  for (GameObject* o = element; o; o = o->parent())
    if (o->GetComponent<Handler>()) return o;
  return nullptr;
}

// Calls every handler component of the target; handlers may destroy or deactivate anything.
template <class Handler, class Call>
void Send(const ObjectRef& target, bool evenIfInactive, Call call) {
  GameObject* o = target.get();
  // Activity is tested once, before the first call: a handler that deactivates the target does not
  // stop the remaining ones.
  if (!o || (!evenIfInactive && !o->activeInHierarchy())) return;
  // Handles rather than raw pointers: a component destroyed by an earlier handler resolves to
  // null, the cast below keeps it null, and it is skipped.
  std::vector<Handle<Component>> handlers;
  for (Handler* h : o->GetComponents<Handler>()) handlers.emplace_back(dynamic_cast<Component*>(h));
  for (auto& h : handlers)
    if (auto* handler = dynamic_cast<Handler*>(h.get())) call(*handler);
}

float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

UiEventSystem* UiEventSystem::Of(World& world) { return world.GetSystem<UiEventSystem>(); }

bool UiEventSystem::IsPointerOverUi() const {
  const Input* input = Input::Of(world_);
  return input && IsScreenPointOverUi(input->PointerPosition());
}

bool UiEventSystem::IsTouchOverUi(int touchId) const {
  const Input* input = Input::Of(world_);
  if (!input) return false;
  for (const auto& touch : input->Touches())
    if (touch.id == touchId) return IsScreenPointOverUi(touch.position);
  return false;
}

void UiEventSystem::PollInput(World&) {
  Input* input = Input::Of(world_);
  if (!input) return;
  Vec2 position = input->PointerPosition();
  // A move and a release in one frame: the move counts first, so it may still start a drag.
  if (input->PointerDown()) BeginPress(position);
  else if (press_.active && (input->PointerHeld() || input->PointerUp())) TrackPress(position);
  // Not an else: a press and release within one frame begins and ends here, and can still click.
  if (input->PointerUp() && press_.active) EndPress(position);
  Scroll(*input);
  Type(*input);
}

GameObject* UiEventSystem::EventElementAt(Vec2 screen) const {
  UiHit hit = HitTest(screen);
  // A non-interactable hit gives null instead of the element beneath it, which is how it blocks
  // the press.
  return hit.interactable ? hit.element : nullptr;
}

UiPointerEvent UiEventSystem::EventOf(const Press& press, Vec2 position) {
  return {position, press.pressPosition, position - press.lastPosition, 0};
}

void UiEventSystem::BeginPress(Vec2 position) {
  // A press still open here missed its release, so it is closed at its last known position before
  // press_ is overwritten.
  if (press_.active) EndPress(press_.lastPosition);
  GameObject* element = EventElementAt(position);
  GameObject* clickTarget = NearestHandler<UiClickHandler>(element);
  // Pressing the entry that already has the focus keeps its edit going; its own click handler
  // would otherwise have to start a new one.
  if (Component* editor = FocusedEditor(); editor && &editor->object() != clickTarget) ClearFocus();
  press_ = {true, false, position, position, clickTarget, NearestHandler<UiDragHandler>(element)};
  UiPointerEvent event = EventOf(press_, position);
  Send<UiPointerDownHandler>(NearestHandler<UiPointerDownHandler>(element), false,
                             [&](UiPointerDownHandler& h) { h.OnUiPointerDown(event); });
}

void UiEventSystem::TrackPress(Vec2 position) {
  GameObject* dragTarget = press_.dragTarget.get();
  if (!press_.dragging && dragTarget && dragTarget->activeInHierarchy()) {
    // At a dpi scale of 2 the default threshold is 20 pixels. Returning early leaves lastPosition
    // at the press point, so the start event's delta covers the whole travel: pressed at x 100,
    // 106 is ignored at scale 1, and 112 starts a drag with a delta of 12.
    if (Distance(position, press_.pressPosition) < dragThreshold * Screen().dpiScale) return;
    press_.dragging = true;
    UiPointerEvent start = EventOf(press_, position);
    Send<UiDragHandler>(press_.dragTarget, false, [&](UiDragHandler& h) { h.OnDragStart(start); });
    // Sent separately from the start, so the target is looked up again in case OnDragStart
    // destroyed or deactivated it.
    Send<UiDragHandler>(press_.dragTarget, false, [&](UiDragHandler& h) { h.OnDragMove(start); });
  } else if (press_.dragging && !(position == press_.lastPosition)) {
    UiPointerEvent move = EventOf(press_, position);
    Send<UiDragHandler>(press_.dragTarget, false, [&](UiDragHandler& h) { h.OnDragMove(move); });
  }
  press_.lastPosition = position;
}

void UiEventSystem::EndPress(Vec2 position) {
  Press ended = press_;
  // Cleared before any handler runs, so a handler finds no press in progress.
  press_ = {};
  UiPointerEvent event = EventOf(ended, position);
  if (ended.dragging) {
    // Inactive targets are included here alone, so a handler switched off during its drag can
    // still let go.
    Send<UiDragHandler>(ended.dragTarget, true, [&](UiDragHandler& h) { h.OnDragEnd(event); });
    return;
  }
  // The release point is hit-tested anew: sliding off the pressed handler, or something now
  // covering it, cancels the click.
  if (!ended.clickTarget || NearestHandler<UiClickHandler>(EventElementAt(position)) != ended.clickTarget.get()) return;
  Send<UiClickHandler>(ended.clickTarget, false, [&](UiClickHandler& h) { h.OnUiClick(event); });
}

UiInputField* UiEventSystem::FocusedField() const { return dynamic_cast<UiInputField*>(focused_.get()); }

void UiEventSystem::Focus(Component& editor) {
  // Focusing the entry that already has the focus must not end its edit, so it returns before
  // ClearFocus.
  if (focused_.get() == &editor || !dynamic_cast<UiEditable*>(&editor)) return;
  ClearFocus();
  focused_ = &editor;
}

void UiEventSystem::ClearFocus() {
  auto* editor = dynamic_cast<UiEditable*>(focused_.get());
  // Reset before EndEdit, so end-edit listeners already see the entry as unfocused and may clear
  // the focus again without a second end.
  focused_.reset();
  if (editor) editor->EndEdit();
}

void UiEventSystem::Type(const Input& input) {
  Component* component = focused_.get();
  auto* editor = dynamic_cast<UiEditable*>(component);
  if (!editor) return;
  // An entry that has gone inactive or locked loses its focus without finishing the edit.
  if (!component->object().activeInHierarchy() || !editor->AcceptsEdits()) {
    focused_.reset();
    return;
  }
  // A submit listener may have moved the focus, which already ended this edit; clearing now would
  // end the new entry's edit instead.
  if (editor->ApplyEdits(input) && focused_.get() == component) ClearFocus();
}

void UiEventSystem::Scroll(const Input& input) {
  if (input.Wheel() == 0) return;
  UiScrollEvent event{input.PointerPosition(), input.Wheel()};
  Send<UiScrollHandler>(NearestHandler<UiScrollHandler>(EventElementAt(input.PointerPosition())), false,
                        [&](UiScrollHandler& h) { h.OnUiScroll(event); });
}

}  // namespace eng
