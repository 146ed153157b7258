#pragma once
#include <vector>

#include "platform/math.h"
#include "platform/render/raster_canvas.h"
#include "platform/render/rgba_image.h"

namespace icons {

// Draws one icon in units of its own side (0..1, y down) onto two canvases, one over black and
// one over white, and reads the straight-alpha picture back from the pair: a shape of colour c
// and alpha a shows as c·a over black and c·a + 1 − a over white.
class IconPen {
 public:
  explicit IconPen(int side);

  void Disk(eng::Vec2 centre, float radius, eng::Color color);
  void Ring(eng::Vec2 centre, float radius, float width, eng::Color color);
  // Round caps and joins.
  void Stroke(const std::vector<eng::Vec2>& points, float width, eng::Color color);
  void RoundedBox(eng::Vec2 min, eng::Vec2 max, float corner, eng::Color color);
  // A filled polygon (even-odd), 4 x 4 samples a pixel.
  void Polygon(const std::vector<eng::Vec2>& points, eng::Color color);

  eng::RgbaImage Picture() const;

 private:
  eng::Vec2 Px(eng::Vec2 unit) const { return unit * static_cast<float>(side_); }

  int side_;
  eng::RasterCanvas overBlack_;
  eng::RasterCanvas overWhite_;
};

// Points along a circle, angles in degrees clockwise from the right (y down).
std::vector<eng::Vec2> Arc(eng::Vec2 centre, float radius, float fromDegrees, float toDegrees, int segments = 48);
// A five-pointed star, point up.
std::vector<eng::Vec2> StarPoints(eng::Vec2 centre, float outer, float inner);

}  // namespace icons
