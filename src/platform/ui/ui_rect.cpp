/*
 * Publishes the layout fields to the component registry and answers geometry queries about the
 * element. Size, CanvasRect and ScreenToLocal go through FrameOf, which yields nothing outside a
 * UI tree. No result is kept in the component.
 */
#include "platform/ui/ui_rect.h"

#include "platform/component_type.h"
#include "platform/object.h"

RS_REGISTER_COMPONENT(eng::UiRect, "UiRect") {
  t.Field("anchorMin", &eng::UiRect::anchorMin);
  t.Field("anchorMax", &eng::UiRect::anchorMax);
  t.Field("anchoredPosition", &eng::UiRect::anchoredPosition);
  t.Field("sizeDelta", &eng::UiRect::sizeDelta);
  t.Field("pivot", &eng::UiRect::pivot);
}

namespace eng {

// The pivot may stay as it is: with a zero position and zero sizeDelta the rect is the anchors'
// span, whichever pivot is set.
void UiRect::StretchOverParent() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {};
  sizeDelta = {};
}

Vec2 UiRect::Size() const {
  auto frame = FrameOf(object());
  return frame ? frame->localRect.Size() : Vec2{};
}

std::optional<UiBox> UiRect::CanvasRect() const {
  auto frame = FrameOf(object());
  if (!frame) return std::nullopt;
  return frame->CanvasRect();
}

std::optional<UiBox> UiRect::ScreenRect() const { return ScreenRectOf(object()); }

std::optional<Vec2> UiRect::ScreenToLocal(Vec2 screen) const {
  auto frame = FrameOf(object());
  if (!frame) return std::nullopt;
  return frame->ScreenToLocal(screen);
}

}  // namespace eng
