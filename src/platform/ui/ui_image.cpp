/*
 * Registers the image's data fields and draws it as one screen-space rect.
 */
#include "platform/ui/ui_image.h"

#include "platform/render/draw_list.h"
#include "platform/ui/ui_frame.h"

RS_REGISTER_COMPONENT(eng::UiImage, "UiImage") {
  eng::DescribeGraphicFields(t);
  t.Field("sprite", &eng::UiImage::sprite);
}

namespace eng {

void UiImage::AppendDraws(const Camera&, DrawList& out) const {
  auto box = ScreenRectOf(object());
  Color visible = VisibleColor();
  // An image outside a UI tree has no box, and one faded out by its groups would add a rect nobody
  // can see.
  if (!box || visible.a <= 0) return;
  DrawRect rect;
  rect.min = box->min;
  rect.max = box->max;
  rect.color = visible;
  rect.sprite = sprite;
  out.Add(std::move(rect));
}

}  // namespace eng
