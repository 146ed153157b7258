#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class LoadedFont;

struct PlacedGlyph {
  uint32_t index = 0;  // glyph of the face
  float x = 0;         // pen position from the line's left end, pixels
  float y = 0;         // from the baseline, pixels, down
};

// One line of a layout: the code points [begin, end) of the text (a line break that ends the
// line lies at `end`, outside it), its width without the spaces it ends with, its glyphs, and
// the caret positions x before each code point begin..end.
struct TextLine {
  size_t begin = 0;
  size_t end = 0;
  float width = 0;
  std::vector<PlacedGlyph> glyphs;
  std::vector<float> carets;
};

// A text shaped with one face at one pixel size and broken into lines no wider than the wrap
// width (0: lines break only at line breaks). A word wider than the wrap width is split between
// characters. There is always at least one line, so an empty text still has a caret.
struct TextLayout {
  std::u32string text;
  int pixelSize = 0;
  float wrapWidth = 0;
  float ascent = 0;      // top of a line to its baseline
  float lineHeight = 0;  // baseline to baseline
  float width = 0;       // the widest line
  float height = 0;      // lines x line height
  std::vector<TextLine> lines;
  LoadedFont* font = nullptr;  // the face it was shaped with, at pixelSize

  // The line holding the caret at code point boundary `index` (a boundary where a line wrapped
  // belongs to the line that begins there).
  size_t LineOfCaret(size_t index) const;
};

// `language` is a BCP 47 tag such as "ja" for shaping; the font must already be at
// `pixelSize` (LoadedFont::UseSize).
TextLayout LayOutText(LoadedFont& font, std::u32string text, int pixelSize, float wrapWidth, const char* language);

}  // namespace eng
