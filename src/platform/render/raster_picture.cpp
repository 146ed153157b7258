/*
 * Draws a stretched bitmap by visiting the canvas pixels whose centres fall in the rect, mapping
 * each centre back into the picture and blending a tinted mix of four neighbouring texels.
 */
#include "platform/render/raster_picture.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// The first pixel whose centre lies at or past `edge`.
int FirstCentreAt(float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); }

}  // namespace

void FillPicture(RasterCanvas& canvas, const DrawRect& rect, const RgbaImage& picture) {
  const float w = rect.max.x - rect.min.x, h = rect.max.y - rect.min.y;
  // The negated comparisons also reject NaN, and a positive size keeps the divisions below valid.
  if (picture.empty() || !(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h)) return;
  // Half-open ranges: a rect from 1.5 to 3.5 covers pixels 1 and 2, and one starting at 3.5 begins
  // at pixel 3, so adjoining rects never blend a pixel twice.
  const int x0 = std::max(0, FirstCentreAt(rect.min.x)), x1 = std::min(canvas.width(), FirstCentreAt(rect.max.x));
  const int y0 = std::max(0, FirstCentreAt(rect.min.y)), y1 = std::min(canvas.height(), FirstCentreAt(rect.max.y));
  const float texelsPerPixelX = static_cast<float>(picture.width) / w;
  const float texelsPerPixelY = static_cast<float>(picture.height) / h;
  for (int y = y0; y < y1; ++y) {
    // Texel centres sit at half units, hence the final 0.5. With 2 texels over 4 pixels, the first
    // pixel gives 0.5 * 0.5 - 0.5 = -0.25, so ty is -1 and both rows clamp to 0. A plain cast
    // would truncate to 0 and make fy negative.
    const float v = (static_cast<float>(y) + 0.5f - rect.min.y) * texelsPerPixelY - 0.5f;
    const int ty = static_cast<int>(std::floor(v));
    const float fy = v - static_cast<float>(ty);
    const int row0 = std::clamp(ty, 0, picture.height - 1), row1 = std::clamp(ty + 1, 0, picture.height - 1);
    for (int x = x0; x < x1; ++x) {
      const float u = (static_cast<float>(x) + 0.5f - rect.min.x) * texelsPerPixelX - 0.5f;
      const int tx = static_cast<int>(std::floor(u));
      const float fx = u - static_cast<float>(tx);
      const int col0 = std::clamp(tx, 0, picture.width - 1), col1 = std::clamp(tx + 1, 0, picture.width - 1);
      auto a = picture.At(col0, row0), b = picture.At(col1, row0), c = picture.At(col0, row1), d = picture.At(col1, row1);
      float texel[4];
      for (int k = 0; k < 4; ++k) {
        const float top = Lerp(static_cast<float>(a[k]), static_cast<float>(b[k]), fx);
        const float bottom = Lerp(static_cast<float>(c[k]), static_cast<float>(d[k]), fx);
        texel[k] = Lerp(top, bottom, fy) / 255.0f;
      }
      const Color shown{texel[0] * rect.color.r, texel[1] * rect.color.g, texel[2] * rect.color.b, texel[3] * rect.color.a};
      canvas.Blend(x, y, shown, 1);
    }
  }
}

}  // namespace eng
