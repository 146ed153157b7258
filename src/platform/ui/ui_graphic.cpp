/*
 * Derives a graphic's final colour and draw order from the canvas groups, sorting order and tree
 * position it has at the moment of asking.
 */
#include "platform/ui/ui_graphic.h"

#include "platform/object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_tree.h"

namespace eng {

Color UiGraphic::VisibleColor() const {
  Color c = color;
  c.a *= GroupStateOf(object()).alpha;
  return c;
}

DrawKey UiGraphic::Key() const {
  DrawKey key;
  key.layer = 1;
  key.order = SortingOrderOf(object());
  key.sequence = TreeSequenceOf(object());
  return key;
}

}  // namespace eng
