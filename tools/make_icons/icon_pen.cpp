/*
 * Rasterises shapes given in unit coordinates and recovers a picture with alpha from them. Each
 * drawing call scales its input by the side and paints the same shape on both canvases, so they
 * differ only through their backgrounds. Picture compares the two pixel by pixel and leaves them
 * unchanged. Arc and StarPoints only make unit-space points for Stroke and Polygon.
 */
#include "icon_pen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/raster_shapes.h"

namespace icons {
namespace {

// Casts a ray from p towards +x and flips the answer at each edge it crosses, so an odd count
// means inside. Comparing both ends with > counts a vertex shared by two edges consistently and
// skips horizontal edges, which keeps the division from meeting a zero.
bool Inside(const std::vector<eng::Vec2>& polygon, eng::Vec2 p) {
  bool inside = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const eng::Vec2 a = polygon[i], b = polygon[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

}  // namespace

IconPen::IconPen(int side) : side_(side), overBlack_(side, side, {0, 0, 0, 1}), overWhite_(side, side, {1, 1, 1, 1}) {}

void IconPen::Disk(eng::Vec2 centre, float radius, eng::Color color) {
  for (auto* canvas : {&overBlack_, &overWhite_}) eng::FillCircle(*canvas, {Px(centre), radius * static_cast<float>(side_), 0, 0, color});
}

void IconPen::Ring(eng::Vec2 centre, float radius, float width, eng::Color color) {
  const float s = static_cast<float>(side_);
  for (auto* canvas : {&overBlack_, &overWhite_}) eng::FillCircle(*canvas, {Px(centre), radius * s, width * s, 0, color});
}

void IconPen::Stroke(const std::vector<eng::Vec2>& points, float width, eng::Color color) {
  eng::DrawLine line{{}, width * static_cast<float>(side_), color};
  for (eng::Vec2 p : points) line.points.push_back(Px(p));
  for (auto* canvas : {&overBlack_, &overWhite_}) eng::FillPolyline(*canvas, line);
}

void IconPen::RoundedBox(eng::Vec2 min, eng::Vec2 max, float corner, eng::Color color) {
  for (auto* canvas : {&overBlack_, &overWhite_})
    eng::FillRoundedRect(*canvas, Px(min), Px(max), corner * static_cast<float>(side_), color);
}

void IconPen::Polygon(const std::vector<eng::Vec2>& points, eng::Color color) {
  std::vector<eng::Vec2> px;
  // The box starts inverted, so the first point sets both corners.
  eng::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  for (eng::Vec2 p : points) {
    px.push_back(Px(p));
    lo = {std::min(lo.x, px.back().x), std::min(lo.y, px.back().y)};
    hi = {std::max(hi.x, px.back().x), std::max(hi.y, px.back().y)};
  }
  eng::PixelBox box = overBlack_.Bounds(lo, hi);
  for (int y = box.y0; y < box.y1; ++y)
    for (int x = box.x0; x < box.x1; ++x) {
      int hits = 0;
      // Samples sit at the centres of a 4 x 4 grid, at offsets 0.125, 0.375, 0.625 and 0.875; 8
      // hits blend at coverage 0.5.
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx)
          if (Inside(px, {static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4,
                          static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4}))
            ++hits;
      if (hits == 0) continue;
      for (auto* canvas : {&overBlack_, &overWhite_}) canvas->Blend(x, y, color, static_cast<float>(hits) / 16);
    }
}

eng::RgbaImage IconPen::Picture() const {
  const eng::RgbImage black = overBlack_.ToImage(), white = overWhite_.ToImage();
  eng::RgbaImage out{side_, side_, {}};
  out.rgba.reserve(static_cast<size_t>(side_) * static_cast<size_t>(side_) * 4);
  for (int y = 0; y < side_; ++y)
    for (int x = 0; x < side_; ++x) {
      auto b = black.At(x, y), w = white.At(x, y);
      float lift = 0;
      // White minus black is 1 - alpha in each channel, and averaging the three evens out 8-bit
      // rounding. With b = 128 and w = 255 throughout, alpha is about 0.502 and the colour divides
      // back to 1.
      for (int c = 0; c < 3; ++c) lift += static_cast<float>(w[c] - b[c]) / 255.0f;
      const float alpha = std::clamp(1 - lift / 3, 0.0f, 1.0f);
      for (int c = 0; c < 3; ++c) {
        // Fully transparent pixels keep white, so filtering next to an edge never darkens it.
        float colour = alpha > 0 ? static_cast<float>(b[c]) / 255.0f / alpha : 1.0f;
        out.rgba.push_back(static_cast<uint8_t>(std::lround(std::clamp(colour, 0.0f, 1.0f) * 255)));
      }
      out.rgba.push_back(static_cast<uint8_t>(std::lround(alpha * 255)));
    }
  return out;
}

std::vector<eng::Vec2> Arc(eng::Vec2 centre, float radius, float fromDegrees, float toDegrees, int segments) {
  std::vector<eng::Vec2> points;
  // Both ends are included, giving segments + 1 points; segments must be at least 1, as it is the
  // divisor.
  for (int i = 0; i <= segments; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(segments);
    const double a = (fromDegrees + (toDegrees - fromDegrees) * t) * std::numbers::pi / 180;
    points.push_back({centre.x + radius * static_cast<float>(std::cos(a)), centre.y + radius * static_cast<float>(std::sin(a))});
  }
  return points;
}

std::vector<eng::Vec2> StarPoints(eng::Vec2 centre, float outer, float inner) {
  std::vector<eng::Vec2> points;
  for (int i = 0; i < 10; ++i) {
    // With y down, -90 degrees is straight up. Outer and inner points alternate every 36 degrees,
    // and the outline is left open: Polygon closes it itself, while a stroke needs the first point
    // repeated.
    const double a = (-90 + 36 * i) * std::numbers::pi / 180;
    const float r = i % 2 == 0 ? outer : inner;
    points.push_back({centre.x + r * static_cast<float>(std::cos(a)), centre.y + r * static_cast<float>(std::sin(a))});
  }
  return points;
}

}  // namespace icons
