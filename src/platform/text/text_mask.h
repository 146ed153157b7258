#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/draw_list.h"

namespace eng {

class GlyphCache;
class LoadedFont;
struct TextLayout;

// The coverage of a laid-out text: 8 bits a pixel, rows top to bottom. (left, top) is where
// the mask's first pixel lies relative to the top-left of the text block (the widest line by
// the lines' height); glyphs may reach a little beyond the block.
struct TextMask {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<uint8_t> coverage;

  bool empty() const { return width <= 0 || height <= 0; }
  uint8_t At(int x, int y) const { return coverage[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
};

// Lines are aligned inside the block, each at a whole pixel. The font must be at the layout's
// pixel size.
TextMask RenderTextMask(const TextLayout& layout, LoadedFont& font, GlyphCache& glyphs, TextAlign align);

}  // namespace eng
