/*
 * Stores a polyline and draws it as one screen-space line. The point accessors go through
 * HasPoint, which logs a bad index, so a wrong call does not touch the vector. AppendDraws
 * converts the points and the width to pixels with the camera of the moment.
 */
#include "platform/render/line_renderer.h"

#include <string>

#include "platform/component_type.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/world_visual.h"

RS_REGISTER_COMPONENT(eng::LineRenderer, "LineRenderer") {
  t.Field("points", &eng::LineRenderer::points);
  t.Field("useWorldSpace", &eng::LineRenderer::useWorldSpace);
  t.Field("width", &eng::LineRenderer::width);
  t.Field("color", &eng::LineRenderer::color);
}

namespace eng {

void LineRenderer::SetPositionCount(int count) {
  if (count < 0) {
    LogError("LineRenderer on " + object().name() + ": refused a point count of " + std::to_string(count));
    return;
  }
  // Growing or shrinking keeps the points that remain, in their places.
  points.resize(static_cast<size_t>(count));
}

bool LineRenderer::HasPoint(int index) const {
  if (index >= 0 && index < positionCount()) return true;
  LogError("LineRenderer on " + object().name() + ": no point " + std::to_string(index) + " in a line of " +
           std::to_string(positionCount()));
  return false;
}

void LineRenderer::SetPosition(int index, Vec3 point) {
  if (HasPoint(index)) points[static_cast<size_t>(index)] = point;
}

Vec3 LineRenderer::GetPosition(int index) const { return HasPoint(index) ? points[static_cast<size_t>(index)] : Vec3{}; }

DrawKey LineRenderer::Key() const { return WorldDrawKey(object()); }

void LineRenderer::AppendDraws(const Camera& camera, DrawList& out) const {
  // Fewer than two points make no segment, so nothing is added.
  if (points.size() < 2) return;
  Vec3 origin = object().position();
  Vec3 scale = object().worldScale();
  DrawLine line;
  line.width = width * camera.PixelsPerUnit();
  line.color = color;
  line.points.reserve(points.size());
  // Local points are scaled, then moved, and the object's rotation is not applied: with origin x 1
  // and scale 2, a point at x 3 lands at x 7.
  for (Vec3 p : points) line.points.push_back(camera.WorldToScreen(useWorldSpace ? p : origin + scale * p));
  out.Add(std::move(line));
}

}  // namespace eng
