#pragma once
#include "platform/component.h"
#include "platform/render/drawable.h"
#include "platform/render/shape_kind.h"
#include "platform/targets.h"

namespace eng {

// A round world shape at its object's position. Radius and ring width are world units at
// scale 1 and grow with the larger of the object's x/y world scale (a ripple scales up). The
// ring lies inside the radius; a soft disk fades over the outer `softness` part of its radius,
// a glow from its centre out.
class ShapeRenderer : public Component, public Drawable, public ColorTarget {
 public:
  ShapeKind shape = ShapeKind::Disk;
  float radius = 0.5f;
  float ringWidth = 0.05f;
  float softness = 0.5f;
  Color color;

  DrawKey Key() const override;
  void AppendDraws(const Camera& camera, DrawList& out) const override;
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
};

}  // namespace eng
