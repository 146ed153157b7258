/*
 * Rasterises radial shapes, polylines and rounded rects by one scheme: refuse degenerate or
 * non-finite geometry, take a clipped pixel box, measure each pixel centre's distance to the
 * shape, and turn that into coverage for the canvas to blend. The boxes are grown by one pixel so
 * the anti-aliased edge is not cut off.
 */
#include "platform/render/raster_shapes.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Coverage of a band [edge - width, edge] of a pixel at distance d, for a one-pixel box filter:
// what lies inside the outer edge minus what lies inside the inner one.
float BandCoverage(float d, float outer, float inner) { return std::max(0.0f, EdgeCoverage(d - outer) - EdgeCoverage(d - inner)); }

// Projects p onto the line and clamps to the segment; the clamped ends are what make caps round. A
// zero-length segment keeps t at 0 and acts as a dot, avoiding a division by zero.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a, ap = p - a;
  float len2 = ab.x * ab.x + ab.y * ab.y;
  float t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
  Vec2 q = a + ab * t;
  return std::hypot(p.x - q.x, p.y - q.y);
}

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

void FillRadial(RasterCanvas& canvas, const RadialShape& s) {
  if (!(s.radiusX > 0) || !(s.radiusY > 0) || !Finite(s.center)) return;
  // Distances are measured in units of the shorter radius: exact for circles, close enough
  // for the mild ellipses of stretched sprites.
  float radius = std::min(s.radiusX, s.radiusY);
  // Radius 10 with ring width 3 gives an inner edge at 7. A ring as wide as the radius or wider
  // leaves inner at or below 0, which draws a full disk.
  float inner = s.ringWidth > 0 ? radius - s.ringWidth : -1.0f;
  float softness = std::clamp(s.softness, 0.0f, 1.0f);
  PixelBox box = canvas.Bounds({s.center.x - s.radiusX - 1, s.center.y - s.radiusY - 1},
                               {s.center.x + s.radiusX + 1, s.center.y + s.radiusY + 1});
  for (int y = box.y0; y < box.y1; ++y) {
    for (int x = box.x0; x < box.x1; ++x) {
      // Dividing by each radius puts the outline at length 1 in both directions. With radii 20 and
      // 10, a point 20 pixels right of the centre gives u = 1 and d = 10, exactly the edge.
      float u = (static_cast<float>(x) + 0.5f - s.center.x) / s.radiusX;
      float v = (static_cast<float>(y) + 0.5f - s.center.y) / s.radiusY;
      float d = std::sqrt(u * u + v * v) * radius;
      float coverage = inner > 0 ? BandCoverage(d, radius, inner) : EdgeCoverage(d - radius);
      // The fade covers the outer softness share of the radius: at radius 10 and softness 0.5 it
      // spans distances 5 to 10, and 7.5 gives half coverage.
      if (softness > 0) coverage *= SmoothStep01((radius - d) / (softness * radius));
      canvas.Blend(x, y, s.color, coverage);
    }
  }
}

void FillCircle(RasterCanvas& canvas, const DrawCircle& c) {
  FillRadial(canvas, {c.center, c.radius, c.radius, c.ringWidth, c.softness, c.color});
}

void FillPolyline(RasterCanvas& canvas, const DrawLine& line) {
  if (line.points.size() < 2 || !(line.width > 0)) return;
  Vec2 lo = line.points.front(), hi = lo;
  for (Vec2 p : line.points) {
    if (!Finite(p)) return;
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  float half = line.width * 0.5f;
  PixelBox box = canvas.Bounds({lo.x - half - 1, lo.y - half - 1}, {hi.x + half + 1, hi.y + half + 1});
  for (int y = box.y0; y < box.y1; ++y) {
    for (int x = box.x0; x < box.x1; ++x) {
      Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      float d = SegmentDistance(p, line.points[0], line.points[1]);
      for (size_t i = 2; i < line.points.size(); ++i) d = std::min(d, SegmentDistance(p, line.points[i - 1], line.points[i]));
      // Subtracting the far edge keeps thin lines faint: at width 0.5 a pixel on the line gets
      // 0.75 - 0.25 = 0.5, where the near edge alone would give 0.75.
      canvas.Blend(x, y, line.color, BandCoverage(d, half, -half));
    }
  }
}

void FillRoundedRect(RasterCanvas& canvas, Vec2 min, Vec2 max, float cornerRadius, Color color, float rimWidth) {
  if (!Finite(min) || !Finite(max) || !(max.x > min.x) || !(max.y > min.y)) return;
  Vec2 center = (min + max) * 0.5f;
  Vec2 half = (max - min) * 0.5f;
  // A corner larger than half the shorter side is capped there, which turns that side into a
  // semicircle.
  float corner = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
  PixelBox box = canvas.Bounds({min.x - 1, min.y - 1}, {max.x + 1, max.y + 1});
  for (int y = box.y0; y < box.y1; ++y) {
    for (int x = box.x0; x < box.x1; ++x) {
      float qx = std::abs(static_cast<float>(x) + 0.5f - center.x) - (half.x - corner);
      float qy = std::abs(static_cast<float>(y) + 0.5f - center.y) - (half.y - corner);
      // Signed distance to the outline: the first term counts beyond the corner centres, the
      // second inside them. With half size 10 x 5 and corner 2, the centre gives 0 - 3 - 2 = -5,
      // its depth below the nearest edge.
      float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - corner;
      float coverage = rimWidth > 0 ? BandCoverage(outside, 0, -rimWidth) : EdgeCoverage(outside);
      canvas.Blend(x, y, color, coverage);
    }
  }
}

}  // namespace eng
