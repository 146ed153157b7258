#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/math.h"
#include "platform/render/draw_list.h"
#include "platform/text/font_lookup.h"
#include "platform/text/glyph_cache.h"
#include "platform/text/text_layout.h"
#include "platform/text/text_mask.h"

typedef struct FT_LibraryRec_* FT_Library;

namespace eng {

class LoadedFont;

struct TextSize {
  float width = 0;   // the widest line
  float height = 0;  // every line
  int lines = 0;
};

// Where a draw item's text goes: the block's top-left on whole pixels, and its layout.
struct PlacedText {
  std::shared_ptr<const TextLayout> layout;
  Vec2 topLeft;
};

// Text for both backends and for layout checks: fonts by language (fontconfig's regional Noto
// CJK face, or one font file for every language), shaping with HarfBuzz, line breaking,
// measurement and glyph coverage from FreeType. Both renderers draw what this lays out, so a
// text measured here is the text on screen. Main thread only.
class TextEngine {
 public:
  // `fontOverride`: a font file used for every language instead of fontconfig's choice; empty
  // for none. A path that names no file is logged once and fontconfig used.
  explicit TextEngine(std::filesystem::path fontOverride = {});
  ~TextEngine();
  TextEngine(const TextEngine&) = delete;
  TextEngine& operator=(const TextEngine&) = delete;

  // The pixel size a text of `size` is drawn at: rounded and kept within 4..400.
  static int PixelSize(float size);

  std::optional<FontFace> FaceFor(int language);
  // Code points the language's face draws no glyph for (spaces and controls need none); every
  // code point when the language has no face.
  std::u32string MissingGlyphs(std::string_view utf8, int language);

  // nullptr when the language has no usable face. Line breaks (\n, \r\n) start new lines;
  // `wrapWidth` 0 keeps each paragraph on one line. Results are cached.
  std::shared_ptr<const TextLayout> Layout(std::string_view utf8, float size, int language, float wrapWidth);
  // The size a text takes laid out as the backends draw it; zero when it cannot be laid out.
  TextSize Measure(std::string_view utf8, float size, int language, float wrapWidth = 0);
  // The block of a draw item: wrapped at its box width, aligned and centred in its box as
  // both backends draw it; nullopt when there is nothing to draw.
  std::optional<PlacedText> Place(const DrawText& text);
  TextMask Render(const TextLayout& layout, TextAlign align);

 private:
  using LayoutKey = std::tuple<std::string, int, int, float>;
  LoadedFont* FontFor(int language);

  FT_Library library_ = nullptr;
  std::filesystem::path fontOverride_;
  bool overrideReported_ = false;
  std::map<int, std::optional<FontFace>> faces_;
  std::map<std::tuple<std::string, int>, std::unique_ptr<LoadedFont>> fonts_;  // null: unreadable
  std::map<LayoutKey, std::shared_ptr<const TextLayout>> layouts_;
  GlyphCache glyphs_;
};

// The process's text engine, made on first use with the "font" setting of the installed
// services.
TextEngine& Texts();

}  // namespace eng
