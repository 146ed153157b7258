#pragma once
#include <optional>

#include "platform/math.h"
#include "platform/ui/ui_box.h"

namespace eng {

class Canvas;
class GameObject;

// Where one object of a UI tree sits: its rect in its own local units (the pivot at the
// origin, y up) and the map from those units to its root canvas.
struct UiFrame {
  const Canvas* canvas = nullptr;
  Vec2 origin;       // canvas position of the local origin
  Vec2 scale{1, 1};  // local → canvas, the product of the local scales above
  UiBox localRect;

  Vec2 LocalToCanvas(Vec2 local) const { return origin + Mul(scale, local); }
  // nullopt when a scale of zero flattens the rect.
  std::optional<Vec2> CanvasToLocal(Vec2 canvasPoint) const;
  UiBox CanvasRect() const;
  UiBox ScreenRect() const;
  std::optional<Vec2> ScreenToLocal(Vec2 screen) const;
};

// The frame of the root canvas itself: the whole reference area, centred on its middle.
UiFrame RootFrame(const Canvas& canvas);
// The frame of a child, given its parent's. A child without a rect shares its parent's.
UiFrame ChildFrame(const UiFrame& parent, const GameObject& child);
// nullopt when the object is in no UI tree.
std::optional<UiFrame> FrameOf(const GameObject& object);

// Screen pixels covered by a UI object's rect, for test drivers that click it.
std::optional<UiBox> ScreenRectOf(const GameObject& object);

}  // namespace eng
