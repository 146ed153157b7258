#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/sdl_renderer.h"
#include "platform/support/log_capture.h"
#include "sdl/support/offscreen_renderer.h"

namespace eng {
namespace {

struct LanguageSample {
  int language;
  const char* text;
};

// What the game's screens say, in each of the four languages.
const LanguageSample kSamples[] = {
    {1, "点击水面，释放涟漪。完美通关！第三关 · 隐藏关卡已开启"},
    {2, "點擊水面，釋放漣漪。完美通關！第三關 · 隱藏關卡已開啟"},
    {3, "Tap the water to release a LUMO. Perfect clear! Stage 3 - 100%"},
    {4, "水面をタップして波紋を放とう。パーフェクトクリア！ステージ３"},
};

TEST(TextGlyphs, EveryLanguageSampleHasAllItsGlyphs) {
  test::OffscreenRenderer surface;
  SdlTextRenderer text(surface.get(), "");
  for (const LanguageSample& sample : kSamples) {
    SCOPED_TRACE(sample.language);
    ASSERT_TRUE(text.FaceFor(sample.language).has_value());
    EXPECT_EQ(text.MissingGlyphs(sample.text, sample.language), std::u32string());
  }
}

TEST(TextGlyphs, ReportsCodePointsTheFaceLacks) {
  test::OffscreenRenderer surface;
  SdlTextRenderer text(surface.get(), "");
  // A private-use code point no font draws, between characters that are present.
  EXPECT_EQ(text.MissingGlyphs("A\U000F0001B", 3), std::u32string(U"\U000F0001"));
}

TEST(TextGlyphs, LanguagesGetTheirRegionalFace) {
  test::OffscreenRenderer surface;
  SdlTextRenderer text(surface.get(), "");
  // Simplified and traditional Chinese and Japanese draw some shared characters differently,
  // so each takes its own face of the collection.
  auto sc = text.FaceFor(1), tc = text.FaceFor(2), ja = text.FaceFor(4);
  ASSERT_TRUE(sc && tc && ja);
  EXPECT_FALSE(*sc == *tc);
  EXPECT_FALSE(*sc == *ja);
}

TEST(TextGlyphs, AFontSettingThatNamesNoFileFallsBackWithOneLine) {
  test::OffscreenRenderer surface;
  test::ErrorCapture errors;
  SdlTextRenderer text(surface.get(), "/nonexistent/font.ttf");
  EXPECT_TRUE(text.FaceFor(3).has_value());
  EXPECT_EQ(text.MissingGlyphs("Hello", 3), std::u32string());
  EXPECT_EQ(errors.lines.size(), 1u);
}

// Counts pixels inside the box that differ from the background.
int InkedPixels(const RgbImage& image, int x0, int y0, int x1, int y1) {
  int inked = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (image.At(x, y)[0] > 60) ++inked;
  return inked;
}

TEST(TextGlyphs, DrawsEachLanguageInsideItsBoxInItsColour) {
  test::OffscreenRenderer surface(640, 320);
  SdlRenderer renderer(surface.get(), "");
  DrawList list;
  list.background = {0, 0, 0, 1};
  for (int i = 0; i < 4; ++i) {
    DrawText t;
    t.utf8 = kSamples[i].text;
    t.language = kSamples[i].language;
    t.min = {0, 80.0f * static_cast<float>(i)};
    t.max = {640, 80.0f * static_cast<float>(i + 1)};
    t.size = 22;
    t.color = {1, 0.5f, 0, 1};
    list.Add(t);
  }
  RgbImage image = renderer.RenderToImage(list, 640, 320);
  ASSERT_FALSE(image.empty());
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GT(InkedPixels(image, 0, 80 * i, 640, 80 * (i + 1)), 400);
  }
  // Tinted white glyphs come out in the text's colour: red full, green half, blue none.
  bool sawOrange = false;
  for (int y = 0; y < 320 && !sawOrange; ++y)
    for (int x = 0; x < 640 && !sawOrange; ++x) {
      auto p = image.At(x, y);
      sawOrange = p[0] > 240 && p[1] > 110 && p[1] < 140 && p[2] < 10;
    }
  EXPECT_TRUE(sawOrange);
}

}  // namespace
}  // namespace eng
