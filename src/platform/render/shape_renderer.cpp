/*
 * Registers the fields that scene data may set and turns the component into a single circle in
 * screen pixels, whose ring and fade depend on the shape.
 */
#include "platform/render/shape_renderer.h"

#include "platform/component_type.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/world_visual.h"

RS_REGISTER_COMPONENT(eng::ShapeRenderer, "ShapeRenderer") {
  t.Field("shape", &eng::ShapeRenderer::shape);
  t.Field("radius", &eng::ShapeRenderer::radius);
  t.Field("ringWidth", &eng::ShapeRenderer::ringWidth);
  t.Field("softness", &eng::ShapeRenderer::softness);
  t.Field("color", &eng::ShapeRenderer::color);
}

namespace eng {

DrawKey ShapeRenderer::Key() const { return WorldDrawKey(object()); }

void ShapeRenderer::AppendDraws(const Camera& camera, DrawList& out) const {
  // One factor turns world units at scale 1 into pixels for both radius and ring width: at scale 2
  // and 50 pixels per unit, a radius of 0.5 becomes 50 pixels.
  float toPixels = RoundScale(object()) * camera.PixelsPerUnit();
  DrawCircle circle;
  circle.center = camera.WorldToScreen(object().position());
  circle.radius = radius * toPixels;
  circle.color = color;
  switch (shape) {
    case ShapeKind::Disk:
      break;
    case ShapeKind::Ring:
      circle.ringWidth = ringWidth * toPixels;
      break;
    case ShapeKind::Glow:
      circle.softness = 1;
      break;
    case ShapeKind::SoftDisk:
      circle.softness = softness;
      break;
  }
  out.Add(circle);
}

}  // namespace eng
