#include "platform/render/raster_canvas.h"

namespace eng {

RasterCanvas::RasterCanvas(int width, int height, Color background)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * static_cast<size_t>(height) * 3) {
  // The picture is opaque: a translucent background shows over black.
  float a = std::clamp(background.a, 0.0f, 1.0f);
  const float fill[3] = {background.r * a, background.g * a, background.b * a};
  for (size_t i = 0; i < pixels_.size(); ++i) pixels_[i] = fill[i % 3];
}

PixelBox RasterCanvas::Bounds(Vec2 min, Vec2 max) const {
  // NaN comparisons fail, so a shape with non-finite bounds clips to nothing.
  auto clampTo = [](float v, int limit) {
    if (!(v > 0)) return 0;
    if (!(v < static_cast<float>(limit))) return limit;
    return static_cast<int>(v);
  };
  PixelBox box;
  box.x0 = clampTo(std::floor(min.x), width_);
  box.y0 = clampTo(std::floor(min.y), height_);
  box.x1 = clampTo(std::ceil(max.x), width_);
  box.y1 = clampTo(std::ceil(max.y), height_);
  if (!(min.x <= max.x) || !(min.y <= max.y)) box = {};
  return box;
}

RgbImage RasterCanvas::ToImage() const {
  RgbImage image;
  image.width = width_;
  image.height = height_;
  image.rgb.resize(pixels_.size());
  // The nearest level; a plain loop the compiler turns into vector code.
  const float* in = pixels_.data();
  uint8_t* out = image.rgb.data();
  for (size_t i = 0, n = pixels_.size(); i < n; ++i)
    out[i] = static_cast<uint8_t>(std::clamp(in[i], 0.0f, 1.0f) * 255.0f + 0.5f);
  return image;
}

}  // namespace eng
