/*
 * Checks text layout first by its numbers and then by its pixels. The TextEngine tests ask the
 * engine for faces, lines, widths and carets; the SoftwareText tests build a DrawText with Text,
 * render it with Draw and reduce the image to a pixel count and bounds with InkOf, then compare
 * these with what the engine measured. Most of them share the engine behind Texts(), while the
 * fallback test builds its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/render/software_renderer.h"
#include "platform/text/text_engine.h"
#include "platform/text/utf8_decode.h"
#include "support/log_capture.h"
#include "text/language_samples.h"

namespace eng {
namespace {

using test::kLanguageSamples;
using test::LanguageSample;

// The code points of every line, joined, must give back the text: wrapping moves text, it never
// drops or repeats any.
std::u32string Rejoined(const TextLayout& layout) {
  std::u32string out;
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    const TextLine& line = layout.lines[i];
    out += layout.text.substr(line.begin, line.end - line.begin);
    // A gap before the next line means a character that belongs to neither line, so it is put back
    // here. Only one is restored: a wider gap, or lines that overlap, makes the comparison with
    // the source text fail.
    if (i + 1 < layout.lines.size() && layout.lines[i + 1].begin > line.end) out += layout.text[line.end];
  }
  return out;
}

TEST(TextEngine, EveryLanguageHasItsRegionalFaceWithAllItsGlyphs) {
  for (const LanguageSample& sample : kLanguageSamples) {
    SCOPED_TRACE(sample.language);
    // An ASSERT, because the comparisons after the loop dereference these optionals.
    ASSERT_TRUE(Texts().FaceFor(sample.language).has_value());
    EXPECT_EQ(Texts().MissingGlyphs(sample.text, sample.language), std::u32string());
  }
  // Simplified and traditional Chinese and Japanese draw shared characters differently.
  EXPECT_FALSE(*Texts().FaceFor(1) == *Texts().FaceFor(2));
  EXPECT_FALSE(*Texts().FaceFor(1) == *Texts().FaceFor(4));
  // A private-use code point no font draws, between characters that are present.
  EXPECT_EQ(Texts().MissingGlyphs("A\U000F0001B", 3), std::u32string(U"\U000F0001"));
}

TEST(TextEngine, WrappedLinesStayWithinTheWidthAndKeepEveryCharacter) {
  for (const LanguageSample& sample : kLanguageSamples) {
    for (float width : {120.0f, 260.0f, 500.0f}) {
      SCOPED_TRACE(std::to_string(sample.language) + " at " + std::to_string(width));
      auto layout = Texts().Layout(sample.text, 24, sample.language, width);
      ASSERT_TRUE(layout);
      // Each sample has to be long enough to wrap even at the largest width, 500, or this fails.
      EXPECT_GT(layout->lines.size(), 1u);
      for (const TextLine& line : layout->lines) EXPECT_LE(line.width, width);
      EXPECT_EQ(Rejoined(*layout), DecodeUtf8(sample.text));
      EXPECT_FLOAT_EQ(layout->height, layout->lineHeight * static_cast<float>(layout->lines.size()));
    }
  }
}

TEST(TextEngine, LineBreaksAndLongWords) {
  TextSize oneLine = Texts().Measure("Listen again", 32, 3);
  EXPECT_EQ(oneLine.lines, 1);
  TextSize broken = Texts().Measure("Listen\nagain", 32, 3);
  EXPECT_EQ(broken.lines, 2);
  // The width of a broken text is that of its widest line, not the sum of its lines.
  EXPECT_LT(broken.width, oneLine.width);
  // A carriage return and line feed together count as one break, not two.
  EXPECT_EQ(Texts().Measure("Listen\r\nagain", 32, 3).lines, 2);
  EXPECT_EQ(Texts().Measure("a\n", 32, 3).lines, 2) << "a trailing line break opens an empty line";
  EXPECT_EQ(Texts().Measure("", 32, 3).lines, 1) << "an empty text still has a line for its caret";
  // A word wider than the line is split between characters rather than spilling out.
  auto word = Texts().Layout("Supercalifragilistic", 32, 3, 100);
  ASSERT_TRUE(word);
  EXPECT_GT(word->lines.size(), 2u);
  for (const TextLine& line : word->lines) EXPECT_LE(line.width, 100);
  // Larger type takes more room.
  EXPECT_GT(Texts().Measure("Listen again", 64, 3).width, oneLine.width * 1.8f);
}

TEST(TextEngine, CaretsRunAlongEachLine) {
  // Width 0 sets no wrapping limit, so the two lines come from the line break alone.
  auto layout = Texts().Layout("ab cd\nef", 30, 3, 0);
  ASSERT_TRUE(layout);
  ASSERT_EQ(layout->lines.size(), 2u);
  const TextLine& first = layout->lines[0];
  // Five characters give six caret positions: one before each character and one after the last.
  ASSERT_EQ(first.carets.size(), 6u);
  EXPECT_EQ(first.carets.front(), 0);
  EXPECT_TRUE(std::is_sorted(first.carets.begin(), first.carets.end()));
  EXPECT_GT(first.carets.back(), first.carets[4]);
  // The line break is character 5, so caret 5 still sits at the end of "ab cd" and caret 6 stands
  // before the "e".
  EXPECT_EQ(layout->LineOfCaret(5), 0u) << "before the line break";
  EXPECT_EQ(layout->LineOfCaret(6), 1u) << "after the line break";
}

// Counts pixels brighter than the background in a box, and the bounds of the ink.
struct Ink {
  int count = 0;
  // Starts inverted so that the first bright pixel sets all four bounds. An image without ink
  // keeps x1 below x0, and its width comes out negative.
  int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
};

// Reads the red channel alone, which works because Draw clears to black and Text colours with full
// red. A text colour with little red would count as no ink.
Ink InkOf(const RgbImage& image) {
  Ink ink;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.At(x, y)[0] > 60) {
        ++ink.count;
        ink.x0 = std::min(ink.x0, x);
        ink.y0 = std::min(ink.y0, y);
        ink.x1 = std::max(ink.x1, x);
        ink.y1 = std::max(ink.y1, y);
      }
  return ink;
}

RgbImage Draw(const DrawText& text, int width, int height) {
  SoftwareRenderer renderer;
  DrawList list;
  list.background = {0, 0, 0, 1};
  list.Add(text);
  return renderer.RenderToImage(list, width, height);
}

DrawText Text(const char* utf8, int language, Vec2 min, Vec2 max, float size = 28) {
  DrawText t;
  t.utf8 = utf8;
  t.language = language;
  t.min = min;
  t.max = max;
  t.size = size;
  t.color = {1, 0.5f, 0, 1};
  return t;
}

TEST(SoftwareText, DrawsGlyphsInsideTheMeasuredBlockInTheTextsColour) {
  for (const LanguageSample& sample : kLanguageSamples) {
    SCOPED_TRACE(sample.language);
    DrawText t = Text(sample.text, sample.language, {20, 20}, {420, 300});
    RgbImage image = Draw(t, 440, 320);
    Ink ink = InkOf(image);
    EXPECT_GT(ink.count, 1500);
    std::optional<PlacedText> placed = Texts().Place(t);
    ASSERT_TRUE(placed);
    // Glyphs may overhang their advance box by a pixel or two, no more.
    EXPECT_GE(ink.x0, placed->topLeft.x - 2);
    // The slack of two pixels is for the sides only; above and below, ink must stay within the
    // block.
    EXPECT_GE(ink.y0, placed->topLeft.y);
    EXPECT_LE(ink.x1, placed->topLeft.x + placed->layout->width + 2);
    EXPECT_LE(ink.y1, placed->topLeft.y + placed->layout->height);
  }
  RgbImage image = Draw(Text("Perfect", 3, {0, 0}, {200, 60}), 200, 60);
  bool sawOrange = false;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      auto p = image.At(x, y);
      // Half green is about 127 of 255, so a fully covered pixel reads near (255, 127, 0). Partly
      // covered edge pixels blend with the black background and have less red, so they don't
      // match.
      sawOrange = sawOrange || (p[0] == 255 && p[1] > 120 && p[1] < 135 && p[2] == 0);
    }
  EXPECT_TRUE(sawOrange) << "full coverage shows the text's own colour";
}

TEST(SoftwareText, DifferentWordsOfOneLengthLookDifferent) {
  // Bars per word would draw these alike; glyphs do not.
  Ink thin = InkOf(Draw(Text("iiii", 3, {0, 0}, {200, 60}, 40), 200, 60));
  Ink wide = InkOf(Draw(Text("WWWW", 3, {0, 0}, {200, 60}, 40), 200, 60));
  EXPECT_GT(wide.count, thin.count * 2);
  EXPECT_GT(wide.x1 - wide.x0, (thin.x1 - thin.x0) * 2);
}

TEST(SoftwareText, AlignmentPlacesLinesInTheBox) {
  const TextAlign aligns[] = {TextAlign::Left, TextAlign::Center, TextAlign::Right};
  int lefts[3];
  for (int i = 0; i < 3; ++i) {
    DrawText t = Text("Back", 3, {10, 0}, {390, 80});
    t.align = aligns[i];
    lefts[i] = InkOf(Draw(t, 400, 80)).x0;
  }
  EXPECT_LT(lefts[0], 16);
  // The box runs from 10 to 390, so its centre is 200 and the word starts half its measured width
  // to the left. The tolerance covers the space between a glyph's advance box and its ink.
  EXPECT_NEAR(lefts[1], 200 - (Texts().Measure("Back", 28, 3).width / 2), 3);
  EXPECT_GT(lefts[2], 300);
}

TEST(TextEngine, AFontSettingThatNamesNoFileFallsBackWithOneLine) {
  // Has to exist before the engine, so that an error logged during construction is counted too.
  test::ErrorCapture errors;
  TextEngine engine("/nonexistent/font.ttf");
  EXPECT_TRUE(engine.FaceFor(3).has_value());
  EXPECT_TRUE(engine.FaceFor(4).has_value());
  EXPECT_EQ(engine.MissingGlyphs("Hello", 3), std::u32string());
  // Still one line after lookups in two languages: the bad setting is not reported again on each
  // use.
  EXPECT_EQ(errors.lines.size(), 1u);
}

}  // namespace
}  // namespace eng
