/*
 * Draws each case's list twice, through SdlRenderer on a real window's renderer and through
 * SoftwareRenderer, and compares the two images byte by byte. The tables pair a name with a
 * function that fills a DrawList, and each test runs one table through ExpectAlike with its own
 * limits for the mean difference and for the tail. Both renderers are given the same SpriteBank,
 * so they start from the same source pictures. SetUp must have opened the window and added the
 * badge before a list is drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/software_renderer.h"
#include "platform/render/sprite_bank.h"
#include "platform/support/memory_sprites.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"

namespace eng {
namespace {

constexpr int kSize = 200;

struct ShapeCase {
  const char* name;
  std::function<void(DrawList&)> add;
};

DrawCircle Circle(float radius, float ringWidth, float softness, Color color) {
  return DrawCircle{{100, 100}, radius, ringWidth, softness, color};
}

DrawRect Rect(const char* sprite, Color color, float corner = 0) {
  DrawRect r;
  r.min = {30, 50};
  r.max = {170, 150};
  r.color = color;
  r.cornerRadius = corner;
  r.sprite = sprite;
  return r;
}

const Color kInk{0.9f, 0.85f, 0.7f, 1};
const Color kHalfInk{0.6f, 0.8f, 1, 0.5f};

// Both backends draw the same list: the window must look like the screenshots and goldens
// that the headless run produces.
const ShapeCase kCases[] = {
    {"disk", [](DrawList& l) { l.Add(Circle(60.3f, 0, 0, kInk)); }},
    {"translucent disk", [](DrawList& l) { l.Add(Circle(45, 0, 0, kHalfInk)); }},
    {"soft disk", [](DrawList& l) { l.Add(Circle(70, 0, 0.4f, kInk)); }},
    {"glow", [](DrawList& l) { l.Add(Circle(80, 0, 1, kHalfInk)); }},
    {"ring", [](DrawList& l) { l.Add(Circle(75.5f, 6, 0, kInk)); }},
    {"thin ring", [](DrawList& l) { l.Add(Circle(50, 1.5f, 0, kInk)); }},
    {"polyline", [](DrawList& l) { l.Add(DrawLine{{{20, 30}, {100, 150}, {180, 40}}, 7, kInk}); }},
    {"hairline", [](DrawList& l) { l.Add(DrawLine{{{10, 10}, {190, 120}}, 0.8f, kInk}); }},
    {"flat rect", [](DrawList& l) { l.Add(Rect("", kInk)); }},
    {"rounded rect", [](DrawList& l) { l.Add(Rect("", kHalfInk, 24)); }},
    {"round sprite", [](DrawList& l) { l.Add(Rect("round", kInk)); }},
    {"circle sprite", [](DrawList& l) { l.Add(Rect("circle", kInk)); }},
    {"ring sprite", [](DrawList& l) { l.Add(Rect("ring", kInk)); }},
    {"glow sprite", [](DrawList& l) { l.Add(Rect("glow", kInk)); }},
    {"panel sprite", [](DrawList& l) { l.Add(Rect("panel", Color{0.2f, 0.3f, 0.4f, 0.9f})); }},
    {"overlapping", [](DrawList& l) {
       // Both disks are translucent and their centres lie about 36 apart, well under the summed
       // radii of 110, so the shared area also tests that the backends blend in list order.
       l.Add(Circle(60, 0, 0, Color{0.2f, 0.4f, 0.9f, 0.7f}));
       l.Add(DrawCircle{{130, 120}, 50, 0, 0, Color{1, 0.6f, 0.3f, 0.5f}});
     }},
};

DrawText Text(const char* utf8, int language, TextAlign align, Color color) {
  DrawText t;
  t.utf8 = utf8;
  t.language = language;
  t.min = {8, 20};
  t.max = {192, 180};
  t.size = 21;
  t.color = color;
  t.align = align;
  return t;
}

// Texts of the four languages, wrapped, aligned, translucent.
const ShapeCase kTextCases[] = {
    {"simplified Chinese", [](DrawList& l) { l.Add(Text("点击水面，释放涟漪。完美通关！隐藏关卡已开启", 1, TextAlign::Center, kInk)); }},
    {"traditional Chinese", [](DrawList& l) { l.Add(Text("點擊水面，釋放漣漪。完美通關！", 2, TextAlign::Right, kInk)); }},
    {"English", [](DrawList& l) { l.Add(Text("Tap the water to release a ripple. Perfect clear!", 3, TextAlign::Left, kInk)); }},
    {"Japanese", [](DrawList& l) { l.Add(Text("水面をタップして波紋を放とう。パーフェクト！", 4, TextAlign::Center, kHalfInk)); }},
};

// A soft-edged badge with a hard notch, in colour with alpha, so filtering and blending show.
RgbaImage Badge(int size) {
  RgbaImage image{size, size, {}};
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Pixel centres are mapped to -0.5..0.5 across the badge: at size 96, x = 0 gives about
      // -0.495 and x = 95 about 0.495.
      float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) - 0.5f;
      float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) - 0.5f;
      float d = std::sqrt(u * u + v * v);
      // Alpha is full up to d = 0.355, where (0.48 - 0.355) * 8 reaches 1, and falls to zero at
      // 0.48. At size 96 that ramp is 12 pixels wide.
      auto alpha = static_cast<uint8_t>(std::clamp((0.48f - d) * 8, 0.0f, 1.0f) * 255);
      // At size 96 this clears x above 48 with y below 32, the upper right. Only alpha drops to
      // zero there; the colour bytes stay, so a backend that filters colour and alpha differently
      // shows it along the notch.
      bool notch = x > size / 2 && y < size / 3;
      image.rgba.insert(image.rgba.end(), {static_cast<uint8_t>(255 - x * 3), static_cast<uint8_t>(y * 4), 200,
                                           notch ? uint8_t{0} : alpha});
    }
  return image;
}

// The sprite name has to match the one SetUp adds to the sprites.
DrawRect Picture(Vec2 min, Vec2 max, Color tint) { return DrawRect{min, max, tint, 0, "badge"}; }

// Pictures drawn larger and smaller than themselves (a smaller copy then), tinted, translucent,
// off the pixel grid.
const ShapeCase kPictureCases[] = {
    {"picture enlarged", [](DrawList& l) { l.Add(Picture({20, 30}, {180, 170}, {1, 1, 1, 1})); }},
    {"picture at a third, from a smaller copy", [](DrawList& l) { l.Add(Picture({40.3f, 60.7f}, {72.3f, 92.7f}, {1, 1, 1, 1})); }},
    {"picture tinted and translucent", [](DrawList& l) { l.Add(Picture({10, 10}, {190, 150}, {0.9f, 0.6f, 1, 0.6f})); }},
};

class ShapesMatchSoftware : public ::testing::Test {
 protected:
  // The window's own renderer (the GPU path; under the test display, Mesa's OpenGL).
  void SetUp() override {
    ASSERT_TRUE(window.Open({"sdl_tests", "shapes", "sdl_tests"},
                            {.width = 320, .height = 240, .fullscreen = false, .vsync = false}));
    sprites.Add("badge", Badge(96));
    // Made here and not as a plain member because the window has a renderer to give only after
    // Open. If Open fails, the assertion leaves SetUp early and googletest skips the test body, so
    // the null pointer is not used.
    sdl = std::make_unique<SdlRenderer>(window.renderer(), nullptr, &bank);
  }

  void ExpectAlike(const ShapeCase& c, double meanLimit, int tailLimit) {
    SCOPED_TRACE(c.name);
    DrawList list;
    list.background = {0.05f, 0.07f, 0.1f, 1};
    c.add(list);
    RgbImage a = sdl->RenderToImage(list, kSize, kSize);
    RgbImage b = software.RenderToImage(list, kSize, kSize);
    // The loop below indexes both images by the size of the first. A mismatch leaves only this
    // call, and the caller's loop goes on with its next case.
    ASSERT_EQ(a.rgb.size(), b.rgb.size());
    std::vector<int> diffs(a.rgb.size());
    long long total = 0, inked = 0;
    for (size_t i = 0; i < a.rgb.size(); ++i) {
      diffs[i] = std::abs(static_cast<int>(a.rgb[i]) - static_cast<int>(b.rgb[i]));
      total += diffs[i];
      // Counts colour bytes, not pixels. The background's brightest channel is 0.1, about 26 of
      // 255, so a byte above 40 comes from the shape. Without this count, a case that neither
      // backend draws would pass as a perfect match.
      if (b.rgb[i] > 40) ++inked;
    }
    std::sort(diffs.begin(), diffs.end());
    EXPECT_GT(inked, 300) << "the case draws nothing visible";
    EXPECT_LT(static_cast<double>(total) / static_cast<double>(diffs.size()), meanLimit);
    // After sorting, this is the 99.5th percentile: 200 x 200 x 3 gives 120000 bytes and index
    // 119400, so at most 599 bytes may reach the limit. It allows a few edge pixels to differ
    // strongly, while the mean catches a slight shift over the whole image.
    EXPECT_LT(diffs[diffs.size() * 995 / 1000], tailLimit);
  }

  // The order of these members matters: bank is made from sprites, and both renderers receive its
  // address. Destruction runs in reverse, so sdl goes before the window whose renderer it uses,
  // and bank outlives them both.
  test::MemorySprites sprites;
  SpriteBank bank = sprites.Bank();
  SdlWindow window;
  std::unique_ptr<SdlRenderer> sdl;
  SoftwareRenderer software{nullptr, &bank};
};

TEST_F(ShapesMatchSoftware, EveryPrimitiveLooksTheSameInBothBackends) {
  // Edges may differ by a fraction of a pixel; nothing may differ broadly.
  for (const ShapeCase& c : kCases) ExpectAlike(c, 1.5, 60);
}

TEST_F(ShapesMatchSoftware, PicturesAreSampledAlike) {
  for (const ShapeCase& c : kPictureCases) ExpectAlike(c, 1.0, 8);
}

TEST_F(ShapesMatchSoftware, TextsAreTheSameGlyphsInTheSamePlaces) {
  // Both draw the engine's glyph coverage at whole pixels: only rounding of the blend differs.
  for (const ShapeCase& c : kTextCases) ExpectAlike(c, 0.2, 4);
}

}  // namespace
}  // namespace eng
