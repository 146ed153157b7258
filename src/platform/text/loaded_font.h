#pragma once
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include <hb.h>

#include <map>
#include <memory>
#include <string>

#include "platform/text/font_lookup.h"

namespace eng {

// One opened face with its HarfBuzz font and one FreeType size object per pixel size, so
// switching sizes costs nothing once a size has been used.
class LoadedFont {
 public:
  // nullptr (logged) when FreeType cannot read the face.
  static std::unique_ptr<LoadedFont> Open(FT_Library library, const FontFace& face);
  ~LoadedFont();
  LoadedFont(const LoadedFont&) = delete;
  LoadedFont& operator=(const LoadedFont&) = delete;

  // Makes `pixels` the current size of the face and of its HarfBuzz font; false (logged once
  // per size) when FreeType refuses it.
  bool UseSize(int pixels);

  FT_Face face() const { return face_; }
  hb_font_t* shaper() const { return shaper_; }
  const FontFace& source() const { return source_; }
  bool HasGlyph(char32_t codePoint) const { return FT_Get_Char_Index(face_, codePoint) != 0; }

  // Vertical metrics of the current size, in pixels.
  float Ascent() const;
  float LineHeight() const;

  // Light hinting, as the window always used: glyphs keep their shapes, stems sit on pixels
  // vertically.
  static constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT;

 private:
  LoadedFont(FT_Face face, FontFace source);

  FT_Face face_;
  FontFace source_;
  hb_font_t* shaper_ = nullptr;
  std::map<int, FT_Size> sizes_;  // null: the size was refused
  int current_ = 0;
};

}  // namespace eng
