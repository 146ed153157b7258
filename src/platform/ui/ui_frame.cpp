/*
 * Computes where UI objects sit by walking from the root canvas down, deriving each child's frame
 * from its parent's. FrameOf does this for one object, while a tree walk can call RootFrame and
 * ChildFrame itself and avoid repeating the climb.
 */
#include "platform/ui/ui_frame.h"

#include <vector>

#include "platform/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_tree.h"

namespace eng {

std::optional<Vec2> UiFrame::CanvasToLocal(Vec2 p) const {
  if (scale.x == 0 || scale.y == 0) return std::nullopt;
  Vec2 d = p - origin;
  return Vec2{d.x / scale.x, d.y / scale.y};
}

// Two corners are enough because the map is an offset and a scale, without rotation.
UiBox UiFrame::CanvasRect() const { return UiBox::Spanning(LocalToCanvas(localRect.min), LocalToCanvas(localRect.max)); }

UiBox UiFrame::ScreenRect() const {
  UiBox c = CanvasRect();
  return UiBox::Spanning(canvas->CanvasToScreen(c.min), canvas->CanvasToScreen(c.max));
}

std::optional<Vec2> UiFrame::ScreenToLocal(Vec2 screen) const {
  if (canvas->ScaleFactor() <= 0) return std::nullopt;
  return CanvasToLocal(canvas->ScreenToCanvas(screen));
}

UiFrame RootFrame(const Canvas& canvas) {
  // A reference area of 800 by 600 gives the origin (400, 300) and a local rect from (-400, -300)
  // to (400, 300).
  Vec2 half = canvas.referenceResolution * 0.5f;
  return {&canvas, half, {1, 1}, {half * -1.0f, half}};
}

UiFrame ChildFrame(const UiFrame& parent, const GameObject& child) {
  const auto* rect = child.GetComponent<UiRect>();
  if (!rect) return parent;
  Vec2 parentSize = parent.localRect.Size();
  // For a parent rect from (-400, -300) to (400, 300), anchors (0, 0) and (1, 0), sizeDelta (-20,
  // 50), pivot (0.5, 0) and anchoredPosition (0, 10), the span is (800, 0), the size (780, 50) and
  // the pivot lands at (0, -290).
  Vec2 anchorLow = parent.localRect.min + Mul(parentSize, rect->anchorMin);
  Vec2 anchorHigh = parent.localRect.min + Mul(parentSize, rect->anchorMax);
  Vec2 span = anchorHigh - anchorLow;
  Vec2 size = span + rect->sizeDelta;
  Vec2 pivotAt = anchorLow + Mul(span, rect->pivot) + rect->anchoredPosition;
  Vec3 s = child.localScale();
  UiFrame frame;
  frame.canvas = parent.canvas;
  frame.origin = parent.LocalToCanvas(pivotAt);
  frame.scale = Mul(parent.scale, {s.x, s.y});
  Vec2 below = Mul(size, rect->pivot);
  frame.localRect = {below * -1.0f, size - below};
  return frame;
}

std::optional<UiFrame> FrameOf(const GameObject& object) {
  const Canvas* root = RootCanvasOf(object);
  if (!root) return std::nullopt;
  std::vector<const GameObject*> chain;
  // Collected upwards but applied in reverse, since a frame needs its parent's first. For the root
  // object itself the chain is empty.
  for (const GameObject* o = &object; o != &root->object(); o = o->parent()) chain.push_back(o);
  UiFrame frame = RootFrame(*root);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) frame = ChildFrame(frame, **it);
  return frame;
}

std::optional<UiBox> ScreenRectOf(const GameObject& object) {
  auto frame = FrameOf(object);
  if (!frame) return std::nullopt;
  return frame->ScreenRect();
}

}  // namespace eng
