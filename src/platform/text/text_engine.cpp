/*
 * Turns strings into layouts, positions and masks, keeping the result of each costly stage. A
 * language leads to a face, the face to an opened font, and the font with the text, size and wrap
 * width to a layout. Measuring and placing share the layout cache. Rendering takes a finished
 * layout and sets its font's size again, since the font is shared and another layout may have
 * switched it meanwhile.
 */
#include "platform/text/text_engine.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "platform/log.h"
#include "platform/services.h"
#include "platform/text/loaded_font.h"
#include "platform/text/utf8_decode.h"

namespace eng {
namespace {

constexpr int kMinPixels = 4;
constexpr int kMaxPixels = 400;
constexpr size_t kMaxLayouts = 2048;

// Controls and spaces draw nothing, so a font without them is not reported as lacking a glyph.
bool NeedsNoGlyph(char32_t cp) { return cp < 0x20 || cp == 0x7F || cp == U' ' || cp == 0x3000 || cp == 0xA0; }

const char* ShapingLanguage(int language) {
  switch (language) {
    case 1: return "zh-Hans";
    case 2: return "zh-Hant";
    case 4: return "ja";
    default: return "en";
  }
}

// Carriage returns of \r\n line ends are dropped; a lone one is a line break too.
std::u32string Normalised(std::string_view utf8) {
  std::u32string text = DecodeUtf8(utf8);
  std::u32string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // "a\r\nb\rc" becomes "a\nb\nc": the first return is dropped in favour of the newline after
    // it, the second is replaced.
    if (text[i] != U'\r') out.push_back(text[i]);
    else if (i + 1 == text.size() || text[i + 1] != U'\n') out.push_back(U'\n');
  }
  return out;
}

}  // namespace

TextEngine::TextEngine(std::filesystem::path fontOverride) : fontOverride_(std::move(fontOverride)) {
  if (FT_Init_FreeType(&library_) != 0) {
    // With a null library LoadedFont::Open refuses every face, so later calls give no layout
    // instead of failing inside FreeType.
    library_ = nullptr;
    LogError("text: FreeType could not start; no text is drawn");
  }
}

TextEngine::~TextEngine() {
  // Layouts point at fonts, and fonts hold faces of the library, so they go in this order; closing
  // a face after its library would touch freed memory.
  layouts_.clear();
  fonts_.clear();
  if (library_) FT_Done_FreeType(library_);
}

int TextEngine::PixelSize(float size) {
  if (!std::isfinite(size)) return kMinPixels;
  // Rounds, then limits: 15.6 gives 16, and 2 gives 4.
  return static_cast<int>(std::clamp(std::lround(size), static_cast<long>(kMinPixels), static_cast<long>(kMaxPixels)));
}

std::optional<FontFace> TextEngine::FaceFor(int language) {
  auto it = faces_.find(language);
  // A stored nullopt is an answer too, so a language without a face is looked up and logged once.
  if (it != faces_.end()) return it->second;
  std::optional<FontFace> face;
  if (!fontOverride_.empty()) {
    std::error_code error;
    if (std::filesystem::is_regular_file(fontOverride_, error)) {
      face = FontFace{fontOverride_, 0};
    } else if (!overrideReported_) {
      LogError("text: the font setting names no file (" + fontOverride_.string() + "); using fontconfig");
      overrideReported_ = true;
    }
  }
  if (!face) face = FindFontFace(FontPatternForLanguage(language));
  faces_[language] = face;
  return face;
}

LoadedFont* TextEngine::FontFor(int language) {
  std::optional<FontFace> face = FaceFor(language);
  if (!face) return nullptr;
  auto key = std::make_tuple(face->file.string(), face->index);
  auto it = fonts_.find(key);
  // Languages that resolve to the same file and index share one font. A font that fails to open is
  // kept as null and not opened again.
  if (it == fonts_.end()) it = fonts_.emplace(key, LoadedFont::Open(library_, *face)).first;
  return it->second.get();
}

std::u32string TextEngine::MissingGlyphs(std::string_view utf8, int language) {
  std::u32string missing;
  LoadedFont* font = FontFor(language);
  for (char32_t cp : DecodeUtf8(utf8)) {
    if (NeedsNoGlyph(cp)) continue;
    // Without a font every code point that needs a glyph counts as missing. Repeats are listed as
    // often as they occur.
    if (!font || !font->HasGlyph(cp)) missing.push_back(cp);
  }
  return missing;
}

std::shared_ptr<const TextLayout> TextEngine::Layout(std::string_view utf8, float size, int language, float wrapWidth) {
  const int pixels = PixelSize(size);
  if (!std::isfinite(wrapWidth) || wrapWidth < 0) wrapWidth = 0;
  // The key holds the rounded size, so 15.6 and 16.2 share a layout, and the raw text, so a hit
  // skips decoding.
  LayoutKey key{std::string(utf8), pixels, language, wrapWidth};
  if (auto it = layouts_.find(key); it != layouts_.end()) return it->second;
  LoadedFont* font = FontFor(language);
  if (!font || !font->UseSize(pixels)) return nullptr;
  // Emptying the cache does not harm layouts in use, as callers share their ownership.
  if (layouts_.size() >= kMaxLayouts) layouts_.clear();
  auto layout = std::make_shared<const TextLayout>(LayOutText(*font, Normalised(utf8), pixels, wrapWidth, ShapingLanguage(language)));
  layouts_.emplace(std::move(key), layout);
  return layout;
}

TextSize TextEngine::Measure(std::string_view utf8, float size, int language, float wrapWidth) {
  auto layout = Layout(utf8, size, language, wrapWidth);
  if (!layout) return {};
  return {layout->width, layout->height, static_cast<int>(layout->lines.size())};
}

std::optional<PlacedText> TextEngine::Place(const DrawText& text) {
  if (text.utf8.empty() || !std::isfinite(text.size) || !std::isfinite(text.min.x) || !std::isfinite(text.min.y) ||
      !std::isfinite(text.max.x) || !std::isfinite(text.max.y))
    return std::nullopt;
  const float boxWidth = text.max.x - text.min.x;
  // A box under one unit wide, or with its corners reversed, passes 0 instead of its width.
  auto layout = Layout(text.utf8, text.size, text.language, boxWidth >= 1 ? boxWidth : 0);
  if (!layout) return std::nullopt;
  // In a box from 100 to 300, a layout 80 wide starts at 100 on the left, 220 on the right or 160
  // in the centre.
  float x = text.align == TextAlign::Left    ? text.min.x
            : text.align == TextAlign::Right ? text.max.x - layout->width
                                             : (text.min.x + text.max.x - layout->width) * 0.5f;
  // Text taller than its box sticks out equally above and below: height 30 in a box from 0 to 20
  // gives -5.
  float y = (text.min.y + text.max.y - layout->height) * 0.5f;
  return PlacedText{std::move(layout), {std::round(x), std::round(y)}};
}

TextMask TextEngine::Render(const TextLayout& layout, TextAlign align) {
  LoadedFont* font = layout.font;
  if (!font || !font->UseSize(layout.pixelSize)) return {};
  return RenderTextMask(layout, *font, glyphs_, align);
}

TextEngine& Texts() {
  // Built on the first call, so the settings must be loaded by then; a later change of the font
  // setting does not reach it.
  static TextEngine engine(GameSettings().GetString("font", ""));
  return engine;
}

}  // namespace eng
