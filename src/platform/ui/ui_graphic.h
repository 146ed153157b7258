#pragma once
#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/math.h"
#include "platform/render/drawable.h"
#include "platform/targets.h"

namespace eng {

// Something a UI tree shows: drawn in the UI layer at its canvas's sorting order, in tree
// order, with its alpha multiplied by the canvas groups above it. A raycast target also
// catches presses inside its rect.
class UiGraphic : public Component, public Drawable, public ColorTarget {
 public:
  Color color;
  bool raycastTarget = true;

  virtual bool CatchesPresses() const { return raycastTarget; }
  // The colour as it reaches the screen.
  Color VisibleColor() const;

  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
  DrawKey Key() const override;
};

// The fields every graphic shares, for the registration of each graphic type.
template <class T>
void DescribeGraphicFields(TypeBuilder<T>& t) {
  t.Field("color", static_cast<Color T::*>(&UiGraphic::color));
  t.Field("raycastTarget", static_cast<bool T::*>(&UiGraphic::raycastTarget));
}

}  // namespace eng
