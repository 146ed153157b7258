/*
 * Opens a scalable face and switches it, together with its HarfBuzz font, between pixel sizes.
 * UseSize must come before shaping, rendering or reading metrics, since these follow the face's
 * active size. Size objects are made on first use and kept until the face is closed.
 */
#include "platform/text/loaded_font.h"

#include <hb-ft.h>

#include <cmath>
#include <utility>

#include "platform/log.h"

namespace eng {

std::unique_ptr<LoadedFont> LoadedFont::Open(FT_Library library, const FontFace& source) {
  FT_Face face = nullptr;
  if (!library || FT_New_Face(library, source.file.c_str(), source.index, &face) != 0 || !face) {
    LogError("text: FreeType cannot read the font " + source.file.string() + " (face " + std::to_string(source.index) + ")");
    return nullptr;
  }
  if (!FT_IS_SCALABLE(face)) {
    LogError("text: the font " + source.file.string() + " has no outlines");
    FT_Done_Face(face);
    return nullptr;
  }
  return std::unique_ptr<LoadedFont>(new LoadedFont(face, source));
}

LoadedFont::LoadedFont(FT_Face face, FontFace source) : face_(face), source_(std::move(source)) {
  // The face's own default size object serves as the first size; the rest are made on demand.
  shaper_ = hb_ft_font_create_referenced(face_);
  hb_ft_font_set_load_flags(shaper_, kLoadFlags);
}

LoadedFont::~LoadedFont() {
  // The HarfBuzz font holds its own reference to the face and lets go of it here, before the last
  // one is dropped.
  hb_font_destroy(shaper_);
  FT_Done_Face(face_);  // also frees every size object of the face
}

bool LoadedFont::UseSize(int pixels) {
  if (pixels == current_) return true;
  auto it = sizes_.find(pixels);
  if (it == sizes_.end()) {
    FT_Size size = nullptr;
    // The new size must be active first, because FT_Set_Pixel_Sizes changes whichever size is
    // active.
    bool ok = FT_New_Size(face_, &size) == 0 && FT_Activate_Size(size) == 0 &&
              FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixels)) == 0;
    if (!ok) {
      LogError("text: the font " + source_.file.string() + " refuses a size of " + std::to_string(pixels) + " pixels");
      if (size) FT_Done_Size(size);
      size = nullptr;
    }
    // A refused size is stored as null, so it is neither retried nor logged again.
    it = sizes_.emplace(pixels, size).first;
  }
  if (!it->second || FT_Activate_Size(it->second) != 0) {
    current_ = 0;  // whatever size is active now, the next use sets its own
    return false;
  }
  current_ = pixels;
  // HarfBuzz keeps its own scale and must be told that the face's size changed.
  hb_ft_font_changed(shaper_);
  return true;
}

// FreeType gives these metrics in 64ths of a pixel: an ascender of 900 is 14.06 and becomes 15.
float LoadedFont::Ascent() const { return std::ceil(static_cast<float>(face_->size->metrics.ascender) / 64.0f); }

float LoadedFont::LineHeight() const { return std::round(static_cast<float>(face_->size->metrics.height) / 64.0f); }

}  // namespace eng
