/*
 * Shapes text with HarfBuzz and cuts it into lines of positioned glyphs and caret stops.
 * LayOutText splits the text at \n; AddParagraph shapes each piece once, sums the glyph advances
 * per code point and lets ParagraphBreaker choose the line ends from those sums. Glyphs are then
 * dealt out to lines by cluster, without shaping again. Indices are positions in the whole text;
 * only the per-paragraph advance and cluster tables are offset by the paragraph's start.
 */
#include "platform/text/text_layout.h"

#include <hb.h>

#include <algorithm>
#include <memory>

#include "platform/text/line_breaks.h"
#include "platform/text/loaded_font.h"

namespace eng {
namespace {

struct ShapedGlyph {
  uint32_t index;
  size_t cluster;  // code point of the text it belongs to
  float advance;
  float offsetX;
  float offsetY;
};

struct BufferDeleter {
  void operator()(hb_buffer_t* b) const { hb_buffer_destroy(b); }
};

std::vector<ShapedGlyph> Shape(const LoadedFont& font, const std::u32string& text, size_t begin, size_t end, const char* language) {
  std::vector<ShapedGlyph> shaped;
  if (begin >= end) return shaped;
  std::unique_ptr<hb_buffer_t, BufferDeleter> buffer(hb_buffer_create());
  // Clusters are indices into the whole text, so line breaks map straight onto glyphs.
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                      static_cast<unsigned>(begin), static_cast<int>(end - begin));
  hb_buffer_set_cluster_level(buffer.get(), HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
  // Direction and language are set before the guess, which fills in only what is still unset, here
  // the script.
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_set_language(buffer.get(), hb_language_from_string(language, -1));
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(font.shaper(), buffer.get(), nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer.get(), &count);
  // Positions are read as 26.6 fixed point, so 640 becomes 10 pixels. HarfBuzz y grows upwards
  // while a layout counts down from the baseline, hence the sign change.
  shaped.reserve(count);
  for (unsigned i = 0; i < count; ++i)
    shaped.push_back({info[i].codepoint, info[i].cluster, static_cast<float>(pos[i].x_advance) / 64.0f,
                      static_cast<float>(pos[i].x_offset) / 64.0f, -static_cast<float>(pos[i].y_offset) / 64.0f});
  return shaped;
}

// Breaks one paragraph [begin, end) of the text into lines.
class ParagraphBreaker {
 public:
  ParagraphBreaker(const std::u32string& text, const std::vector<bool>& canStart, std::vector<float> advances,
                   std::vector<bool> clusterStart, size_t begin, float wrapWidth)
      : text_(text), canStart_(canStart), advances_(std::move(advances)), clusterStart_(std::move(clusterStart)),
        begin_(begin), wrap_(wrapWidth) {}

  float Advance(size_t i) const { return advances_[i - begin_]; }

  // The end of the line that starts at `start`.
  size_t LineEnd(size_t start, size_t end) const {
    if (wrap_ <= 0) return end;
    size_t lastChance = start;
    float x = 0;
    for (size_t i = start; i < end; ++i) {
      if (i > start && canStart_[i]) lastChance = i;
      x += Advance(i);
      // Spaces may hang past the edge, and the first code point is taken however wide it is, so
      // the caller's loop moves on with each line. With wrap 100 and "ab cd" at 40 each, the space
      // reaches 120 without breaking, then c reaches 160 and the line ends at 3 if a line may
      // start there.
      if (IsBreakSpace(text_[i]) || x <= wrap_ || i == start) continue;
      if (lastChance > start) return lastChance;
      // One word wider than the line: split it before this character, but never inside a
      // cluster.
      size_t split = i;
      while (split > start + 1 && !clusterStart_[split - begin_]) --split;
      return split;
    }
    return end;
  }

  // Trailing spaces are left out so that hanging ones neither widen the block nor shift an aligned
  // line: "ab " at 40 each measures 80.
  float InkWidth(size_t start, size_t end) const {
    while (end > start && IsBreakSpace(text_[end - 1])) --end;
    float w = 0;
    for (size_t i = start; i < end; ++i) w += Advance(i);
    return w;
  }

 private:
  const std::u32string& text_;
  const std::vector<bool>& canStart_;
  std::vector<float> advances_;
  std::vector<bool> clusterStart_;
  size_t begin_;
  float wrap_;
};

void AddParagraph(TextLayout& layout, const LoadedFont& font, const std::vector<bool>& canStart, size_t begin, size_t end,
                  const char* language) {
  const std::u32string& text = layout.text;
  std::vector<ShapedGlyph> glyphs = Shape(font, text, begin, end, language);
  // Glyphs of one cluster add up on its first code point, and code points merged into that cluster
  // keep 0. Two code points drawn by one glyph of 12 give advances 12, 0 and carets 0, 12, 12.
  std::vector<float> advances(end - begin, 0.0f);
  std::vector<bool> clusterStart(end - begin, false);
  for (const ShapedGlyph& g : glyphs) {
    advances[g.cluster - begin] += g.advance;
    clusterStart[g.cluster - begin] = true;
  }
  ParagraphBreaker breaker(text, canStart, std::move(advances), std::move(clusterStart), begin, layout.wrapWidth);
  size_t start = begin;
  // Runs once even when begin equals end, which gives a blank paragraph its line and single caret.
  do {
    TextLine line;
    line.begin = start;
    line.end = breaker.LineEnd(start, end);
    line.width = breaker.InkWidth(line.begin, line.end);
    float pen = 0;
    for (const ShapedGlyph& g : glyphs) {
      if (g.cluster < line.begin || g.cluster >= line.end) continue;
      line.glyphs.push_back({g.index, pen + g.offsetX, g.offsetY});
      pen += g.advance;
    }
    float caret = 0;
    for (size_t i = line.begin; i < line.end; ++i) {
      line.carets.push_back(caret);
      caret += breaker.Advance(i);
    }
    line.carets.push_back(caret);
    layout.width = std::max(layout.width, line.width);
    start = line.end;
    layout.lines.push_back(std::move(line));
  } while (start < end);
}

}  // namespace

size_t TextLayout::LineOfCaret(size_t index) const {
  for (size_t i = 0; i + 1 < lines.size(); ++i)
    if (index < lines[i + 1].begin) return i;
  return lines.empty() ? 0 : lines.size() - 1;
}

TextLayout LayOutText(LoadedFont& font, std::u32string text, int pixelSize, float wrapWidth, const char* language) {
  TextLayout layout;
  layout.text = std::move(text);
  layout.pixelSize = pixelSize;
  layout.wrapWidth = wrapWidth > 0 ? wrapWidth : 0;
  layout.ascent = font.Ascent();
  layout.lineHeight = font.LineHeight();
  // A plain pointer: the font must outlive any use of it through the layout.
  layout.font = &font;
  const std::u32string& all = layout.text;
  const std::vector<bool> canStart = LineStartOpportunities(all);
  size_t begin = 0;
  while (true) {
    size_t end = all.find(U'\n', begin);
    if (end == std::u32string::npos) end = all.size();
    AddParagraph(layout, font, canStart, begin, end, language);
    // Text ending in a line break gets one more, empty line: for "a\n" begin becomes 2, the search
    // finds nothing, and [2, 2) is laid out before the loop stops.
    if (end == all.size()) break;
    begin = end + 1;
  }
  layout.height = layout.lineHeight * static_cast<float>(layout.lines.size());
  return layout;
}

}  // namespace eng
