/*
 * Renders glyphs through FreeType into tightly packed 8-bit coverage and keeps them in a map. The
 * size in the key does not set the font's size: the caller must have done so before a miss is
 * rendered.
 */
#include "platform/text/glyph_cache.h"

#include "platform/text/loaded_font.h"

namespace eng {
namespace {

GlyphBitmap Render(FT_Face face, uint32_t glyph) {
  GlyphBitmap out;
  if (FT_Load_Glyph(face, glyph, LoadedFont::kLoadFlags) != 0) return out;
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return out;
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.width == 0 || bitmap.rows == 0) return out;
  out.width = static_cast<int>(bitmap.width);
  out.height = static_cast<int>(bitmap.rows);
  out.left = face->glyph->bitmap_left;
  out.top = face->glyph->bitmap_top;
  out.coverage.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
  // Scales the top grey level to 255: with 256 greys values stay as they are, with 5 greys a 2
  // becomes 127.
  const int levels = bitmap.num_grays > 1 ? bitmap.num_grays - 1 : 255;
  for (int y = 0; y < out.height; ++y) {
    const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
    for (int x = 0; x < out.width; ++x)
      out.coverage[static_cast<size_t>(y) * static_cast<size_t>(out.width) + static_cast<size_t>(x)] =
          static_cast<uint8_t>(row[x] * 255 / levels);
  }
  return out;
}

}  // namespace

const GlyphBitmap& GlyphCache::Get(LoadedFont& font, int pixelSize, uint32_t glyph) {
  auto key = std::make_tuple(&font, pixelSize, glyph);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  // The whole map is emptied at the limit, so a returned reference may not outlive the next Get.
  if (glyphs_.size() >= kMaxGlyphs) glyphs_.clear();
  return glyphs_.emplace(key, Render(font.face(), glyph)).first->second;
}

}  // namespace eng
