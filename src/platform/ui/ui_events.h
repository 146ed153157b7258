#pragma once
#include "platform/math.h"

namespace eng {

// The primary pointer as the UI sees it, in screen pixels (origin top-left). UI canvases are
// drawn over the screen, so converting these points needs no camera.
struct UiPointerEvent {
  Vec2 position;       // now
  Vec2 pressPosition;  // where the press began
  Vec2 delta;          // since the previous event of this press
  int button = 0;      // 0: the primary button or the first touch
};

// Interfaces a component implements to receive UI events. An event goes to the nearest object
// at or above the element under the pointer that carries a handler for it, and there to every
// component that handles it.
class UiPointerDownHandler {
 public:
  virtual ~UiPointerDownHandler() = default;
  virtual void OnUiPointerDown(const UiPointerEvent& event) = 0;
};

// A press released over the same handler without having become a drag.
class UiClickHandler {
 public:
  virtual ~UiClickHandler() = default;
  virtual void OnUiClick(const UiPointerEvent& event) = 0;
};

// The mouse wheel over an element: steps > 0 scroll towards the top of the content.
struct UiScrollEvent {
  Vec2 position;
  float steps = 0;
};

class UiScrollHandler {
 public:
  virtual ~UiScrollHandler() = default;
  virtual void OnUiScroll(const UiScrollEvent& event) = 0;
};

// Start comes once the pointer has moved past the drag threshold, with a first move in the same
// frame; moves follow whenever the pointer moves; end comes on release.
class UiDragHandler {
 public:
  virtual ~UiDragHandler() = default;
  virtual void OnDragStart(const UiPointerEvent& event) = 0;
  virtual void OnDragMove(const UiPointerEvent& event) = 0;
  virtual void OnDragEnd(const UiPointerEvent& event) = 0;
};

}  // namespace eng
