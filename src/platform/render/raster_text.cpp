#include "platform/render/raster_text.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/render/raster_shapes.h"

namespace eng {
namespace {

constexpr float kNarrowAdvance = 0.55f;  // of the pixel size
constexpr float kWideAdvance = 1.0f;
constexpr float kLineHeight = 1.2f;
constexpr float kBarHeight = 0.5f;

struct Bar {
  float start, end;  // along the line, from its left end
};

struct BarLine {
  std::vector<Bar> bars;
  float width = 0;
};

// Lead bytes start a code point; everything from U+2000 up (lead byte E2 and above, CJK among
// it) counts as wide.
float Advance(unsigned char lead) { return lead >= 0xE2 ? kWideAdvance : kNarrowAdvance; }
bool IsLead(unsigned char byte) { return (byte & 0xC0) != 0x80; }

std::vector<BarLine> LayOut(std::string_view utf8, float size) {
  std::vector<BarLine> lines(1);
  bool inWord = false;
  for (char ch : utf8) {
    auto byte = static_cast<unsigned char>(ch);
    BarLine& line = lines.back();
    if (ch == '\n') {
      lines.emplace_back();
      inWord = false;
    } else if (ch == ' ') {
      line.width += kNarrowAdvance * size;
      inWord = false;
    } else if (IsLead(byte)) {
      float advance = Advance(byte) * size;
      if (!inWord) line.bars.push_back({line.width, line.width});
      line.width += advance;
      line.bars.back().end = line.width;
      inWord = true;
    }
  }
  return lines;
}

}  // namespace

void FillTextBars(RasterCanvas& canvas, const DrawText& text) {
  if (!(text.size > 0) || !(text.max.x > text.min.x) || !(text.max.y > text.min.y)) return;
  std::vector<BarLine> lines = LayOut(text.utf8, text.size);
  float lineHeight = kLineHeight * text.size;
  float top = (text.min.y + text.max.y) * 0.5f - lineHeight * static_cast<float>(lines.size()) * 0.5f;
  float boxWidth = text.max.x - text.min.x;
  for (size_t i = 0; i < lines.size(); ++i) {
    const BarLine& line = lines[i];
    float left = text.min.x;
    if (text.align == TextAlign::Center) left += (boxWidth - line.width) * 0.5f;
    if (text.align == TextAlign::Right) left += boxWidth - line.width;
    float middle = top + lineHeight * (static_cast<float>(i) + 0.5f);
    float y0 = std::max(text.min.y, middle - kBarHeight * text.size * 0.5f);
    float y1 = std::min(text.max.y, middle + kBarHeight * text.size * 0.5f);
    for (const Bar& bar : line.bars) {
      // Clipped to the layout box, as a text box clips its glyphs.
      float x0 = std::max(text.min.x, left + bar.start);
      float x1 = std::min(text.max.x, left + bar.end);
      FillRoundedRect(canvas, {x0, y0}, {x1, y1}, 0, text.color);
    }
  }
}

}  // namespace eng
