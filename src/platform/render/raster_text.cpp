/*
 * Draws text by placing its layout, rendering that to a coverage mask and blending the text colour
 * through the mask.
 */
#include "platform/render/raster_text.h"

#include "platform/text/text_engine.h"

namespace eng {

void FillText(RasterCanvas& canvas, const DrawText& text, TextEngine& engine) {
  if (!(text.color.a > 0)) return;
  std::optional<PlacedText> placed = engine.Place(text);
  if (!placed) return;
  TextMask mask = engine.Render(*placed->layout, text.align);
  if (mask.empty()) return;
  // Whole-pixel origins map each mask cell to one canvas pixel, without resampling.
  const int originX = static_cast<int>(placed->topLeft.x) + mask.left;
  const int originY = static_cast<int>(placed->topLeft.y) + mask.top;
  PixelBox box = canvas.Bounds({static_cast<float>(originX), static_cast<float>(originY)},
                               {static_cast<float>(originX + mask.width), static_cast<float>(originY + mask.height)});
  // The clipped box also keeps mask indices in range: with originX at -3, x starts at 0 and reads
  // column 3.
  for (int y = box.y0; y < box.y1; ++y)
    for (int x = box.x0; x < box.x1; ++x)
      if (uint8_t c = mask.At(x - originX, y - originY)) canvas.Blend(x, y, text.color, static_cast<float>(c) / 255.0f);
}

}  // namespace eng
