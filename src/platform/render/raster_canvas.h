#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/math.h"
#include "platform/render/rgb_image.h"

namespace eng {

// Pixel bounds [x0, x1) x [y0, y1), already clipped to a canvas.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x0 >= x1 || y0 >= y1; }
};

// An opaque float RGB surface that shapes blend into with straight alpha. Kept in float so
// that many faint layers (glows, particles) do not band before the final rounding.
class RasterCanvas {
 public:
  RasterCanvas(int width, int height, Color background);

  int width() const { return width_; }
  int height() const { return height_; }
  // The pixels touched by a shape spanning [min, max] in screen units, clipped.
  PixelBox Bounds(Vec2 min, Vec2 max) const;
  // Mixes `color` into one pixel by its alpha times `coverage` (0..1).
  void Blend(int x, int y, Color color, float coverage) {
    float a = std::clamp(color.a * coverage, 0.0f, 1.0f);
    if (a <= 0) return;
    float* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 3];
    p[0] += (color.r - p[0]) * a;
    p[1] += (color.g - p[1]) * a;
    p[2] += (color.b - p[2]) * a;
  }
  RgbImage ToImage() const;

 private:
  int width_;
  int height_;
  std::vector<float> pixels_;
};

// Edge coverage of a pixel whose centre lies `signedDistance` pixels outside a shape (negative
// inside): a one-pixel ramp gives anti-aliased edges.
inline float EdgeCoverage(float signedDistance) { return std::clamp(0.5f - signedDistance, 0.0f, 1.0f); }

inline float SmoothStep01(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

}  // namespace eng
