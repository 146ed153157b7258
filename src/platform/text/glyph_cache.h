#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace eng {

class LoadedFont;

// A rendered glyph: 8-bit coverage, placed by its offset from the pen on the baseline.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;  // pen to the bitmap's left edge
  int top = 0;   // baseline up to the bitmap's top edge
  std::vector<uint8_t> coverage;
};

// Glyphs rendered once per face, pixel size and glyph, so redrawn texts cost only blending.
class GlyphCache {
 public:
  // The font must be at `pixelSize`. A glyph FreeType cannot render is an empty bitmap.
  const GlyphBitmap& Get(LoadedFont& font, int pixelSize, uint32_t glyph);
  void Clear() { glyphs_.clear(); }

 private:
  static constexpr size_t kMaxGlyphs = 8192;
  std::map<std::tuple<const LoadedFont*, int, uint32_t>, GlyphBitmap> glyphs_;
};

}  // namespace eng
