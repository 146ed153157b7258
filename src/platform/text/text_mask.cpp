/*
 * Draws a laid-out text into one 8-bit coverage mask in two passes. The first places each glyph
 * bitmap and grows the bounds; the second, once the mask's size is known, merges the bitmaps in.
 * Both ask the glyph cache for bitmaps at the layout's pixel size, so a stamp keeps just a
 * position and a glyph index.
 */
#include "platform/text/text_mask.h"

#include <algorithm>
#include <cmath>

#include "platform/text/glyph_cache.h"
#include "platform/text/loaded_font.h"
#include "platform/text/text_layout.h"

namespace eng {
namespace {

struct Stamp {
  int x, y;  // top-left of the glyph bitmap in block pixels
  uint32_t glyph;
};

float LineLeft(const TextLayout& layout, const TextLine& line, TextAlign align) {
  switch (align) {
    case TextAlign::Left: return 0;
    case TextAlign::Right: return layout.width - line.width;
    case TextAlign::Center: break;
  }
  return (layout.width - line.width) * 0.5f;
}

}  // namespace

TextMask RenderTextMask(const TextLayout& layout, LoadedFont& font, GlyphCache& glyphs, TextAlign align) {
  std::vector<Stamp> stamps;
  // The bounds start as the block itself and can only grow: a glyph reaching 2 pixels left of it
  // makes x0, and so the mask's left, -2.
  int x0 = 0, y0 = 0;
  int x1 = static_cast<int>(std::ceil(layout.width)), y1 = static_cast<int>(std::ceil(layout.height));
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    const TextLine& line = layout.lines[i];
    // A line of 50 centred in a block of 101 would start at 25.5 and is moved to 26.
    const float left = std::round(LineLeft(layout, line, align));
    const float baseline = layout.ascent + layout.lineHeight * static_cast<float>(i);
    for (const PlacedGlyph& g : line.glyphs) {
      const GlyphBitmap& bitmap = glyphs.Get(font, layout.pixelSize, g.index);
      // Glyphs without coverage, such as spaces, leave no stamp; a text of nothing else returns
      // the empty mask.
      if (bitmap.coverage.empty()) continue;
      Stamp s{static_cast<int>(std::lround(left + g.x)) + bitmap.left,
              static_cast<int>(std::lround(baseline + g.y)) - bitmap.top, g.index};
      x0 = std::min(x0, s.x);
      y0 = std::min(y0, s.y);
      x1 = std::max(x1, s.x + bitmap.width);
      y1 = std::max(y1, s.y + bitmap.height);
      stamps.push_back(s);
    }
  }
  TextMask mask;
  if (stamps.empty()) return mask;
  mask.left = x0;
  mask.top = y0;
  mask.width = x1 - x0;
  mask.height = y1 - y0;
  mask.coverage.assign(static_cast<size_t>(mask.width) * static_cast<size_t>(mask.height), 0);
  for (const Stamp& s : stamps) {
    const GlyphBitmap& bitmap = glyphs.Get(font, layout.pixelSize, s.glyph);
    for (int y = 0; y < bitmap.height; ++y) {
      uint8_t* row = &mask.coverage[static_cast<size_t>(s.y - y0 + y) * static_cast<size_t>(mask.width)];
      for (int x = 0; x < bitmap.width; ++x) {
        uint8_t& p = row[s.x - x0 + x];
        // Where glyphs overlap the stronger coverage stays; adding 200 and 100 would wrap to 44 in
        // a byte.
        p = std::max(p, bitmap.coverage[static_cast<size_t>(y) * static_cast<size_t>(bitmap.width) + static_cast<size_t>(x)]);
      }
    }
  }
  return mask;
}

}  // namespace eng
