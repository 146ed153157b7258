/*
 * Rasterises draw lists on the CPU and compares single pixels with values worked out by hand.
 * Shapes are placed on pixel centres, which lie at .5 coordinates, so distances to an edge are
 * whole numbers and coverage is exact. Most tests ask for an image directly; the last two go
 * through Present and LastFrame, which take their size from the global screen and may reuse
 * earlier work. Those two tests put the screen back themselves.
 */
#include <gtest/gtest.h>

#include "platform/render/screen.h"
#include "platform/render/software_renderer.h"
#include "render_test_support.h"

namespace eng {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

// Uses a new renderer per call, so nothing kept from an earlier picture can affect the result.
RgbImage Render(DrawList list, int size = 100) {
  SoftwareRenderer renderer;
  return renderer.RenderToImage(list, size, size);
}

// One channel is enough where only white or grey is drawn on black.
uint8_t Red(const RgbImage& image, int x, int y) { return image.At(x, y)[0]; }

TEST(SoftwareRenderer, RoundShapesHaveExactCentresEdgesAndOutsides) {
  // Centred on pixel (50, 50), so pixel (50 + k, 50) lies exactly k from the centre.
  const Vec2 c{50.5f, 50.5f};
  struct Case {
    const char* what;
    DrawCircle circle;
    int dx;
    uint8_t expected;
  };
  // Coverage falls over one pixel around an edge, so a pixel centred on it gets half: 128. The
  // ring covers radius 10 - 4 = 6 to 10. Soft edges follow a smooth step: at 15 of 20 a full glow
  // has t = 0.25, and 3t² - 2t³ = 0.156 gives 40. With softness 0.5 the fade runs from 10 to 20,
  // so 15 is its middle.
  const Case cases[] = {
      {"disk centre", {c, 10, 0, 0, kWhite}, 0, 255},
      {"disk inside", {c, 10, 0, 0, kWhite}, 9, 255},
      {"disk edge: half covered", {c, 10, 0, 0, kWhite}, 10, 128},
      {"disk outside", {c, 10, 0, 0, kWhite}, 11, 0},
      {"ring hole", {c, 10, 4, 0, kWhite}, 0, 0},
      {"ring just inside the hole", {c, 10, 4, 0, kWhite}, 5, 0},
      {"ring inner edge", {c, 10, 4, 0, kWhite}, 6, 128},
      {"ring band", {c, 10, 4, 0, kWhite}, 8, 255},
      {"ring outer edge", {c, 10, 4, 0, kWhite}, 10, 128},
      {"glow centre", {c, 20, 0, 1, kWhite}, 0, 255},
      {"glow half way", {c, 20, 0, 1, kWhite}, 10, 128},
      {"glow three quarters out", {c, 20, 0, 1, kWhite}, 15, 40},
      {"glow rim", {c, 20, 0, 1, kWhite}, 20, 0},
      {"soft disk keeps a solid core", {c, 20, 0, 0.5f, kWhite}, 9, 255},
      {"soft disk fades in its outer half", {c, 20, 0, 0.5f, kWhite}, 15, 128},
  };
  for (const Case& k : cases) {
    DrawList list;
    list.Add(k.circle);
    RgbImage image = Render(list);
    EXPECT_EQ(Red(image, 50 + k.dx, 50), k.expected) << k.what;
    EXPECT_EQ(Red(image, 50 - k.dx, 50), k.expected) << k.what << " (mirrored)";
  }
}

TEST(SoftwareRenderer, BlendsStraightAlphaInDrawOrder) {
  DrawList list;
  list.background = {0, 0, 1, 1};
  list.Add(DrawCircle{{50.5f, 50.5f}, 10, 0, 0, {1, 0, 0, 0.5f}});
  list.Add(DrawCircle{{50.5f, 50.5f}, 5, 0, 0, {0, 1, 0, 0.5f}});
  RgbImage image = Render(list);
  EXPECT_EQ(image.At(0, 0), (std::array<uint8_t, 3>{0, 0, 255})) << "background";
  EXPECT_EQ(image.At(58, 50), (std::array<uint8_t, 3>{128, 0, 128})) << "half red over blue";
  // Half red over blue gives (127.5, 0, 127.5); half green over that halves both and adds 127.5
  // green. Swapping the two circles would leave more red than green here.
  EXPECT_EQ(image.At(50, 50), (std::array<uint8_t, 3>{64, 128, 64})) << "half green over that";
  // Half coverage times alpha 0.5 is 0.25, so red is 64 and a blue of 191 remains.
  EXPECT_EQ(image.At(60, 50), (std::array<uint8_t, 3>{64, 0, 191})) << "a half-covered edge halves the alpha";
}

TEST(SoftwareRenderer, ThickPolylineBlendsEachPixelOnce) {
  DrawList list;
  // The half width is 2. Pixel row 51 has its centre 1 px from the line and row 53 is 3 px away;
  // the cap reaches 2 px to the left of x = 10.
  list.Add(DrawLine{{{10, 50.5f}, {50.5f, 50.5f}, {50.5f, 90}}, 4, {1, 1, 1, 0.5f}});
  RgbImage image = Render(list);
  EXPECT_EQ(Red(image, 30, 50), 128) << "on the line";
  EXPECT_EQ(Red(image, 30, 51), 128) << "within half the width";
  EXPECT_EQ(Red(image, 30, 53), 0) << "beyond half the width";
  // Both segments cover this pixel. Blending them one after the other would give 0.75, or 191.
  EXPECT_EQ(Red(image, 50, 50), 128) << "the joint is not blended twice";
  EXPECT_EQ(Red(image, 50, 70), 128) << "second segment";
  EXPECT_EQ(Red(image, 8, 50), 128) << "round cap";
  EXPECT_EQ(Red(image, 6, 50), 0) << "past the cap";
}

TEST(SoftwareRenderer, ProceduralSprites) {
  struct Case {
    const char* sprite;
    uint8_t centre, corner, leftMiddle;  // pixels (50, 50), (20, 20), (21, 50)
  };
  // Half the side is 30.5 px. The corner pixel is about 42 px from the centre, so round sprites
  // miss it. The left pixel is 29 px out: inside the ring's band, but with so little glow left
  // that the grey comes to 1.
  const Case cases[] = {
      {"", 128, 128, 128},
      {"round", 128, 0, 128},
      {"circle", 128, 0, 128},
      {"ring", 0, 0, 128},
      {"glow", 128, 0, 1},     // all but gone at its rim
      {"panel", 128, 0, 172},  // lighter rim
  };
  for (const Case& k : cases) {
    // 61 px square: its centre is pixel (50, 50)'s centre.
    DrawList list;
    list.Add(DrawRect{{20, 20}, {81, 81}, kGrey, 0, k.sprite});
    RgbImage image = Render(list);
    EXPECT_EQ(Red(image, 50, 50), k.centre) << k.sprite;
    EXPECT_EQ(Red(image, 20, 20), k.corner) << k.sprite;
    EXPECT_EQ(Red(image, 21, 50), k.leftMiddle) << k.sprite;
    // The rect ends at x = 81, so this pixel is just outside it.
    EXPECT_EQ(Red(image, 82, 50), 0) << k.sprite << " stays in its rect";
  }
}

TEST(SoftwareRenderer, UnknownSpriteIsAFlatRectReportedOnce) {
  test::LogCapture log;
  SoftwareRenderer renderer;
  DrawList list;
  list.Add(DrawRect{{20, 20}, {80, 80}, kWhite, 0, "badge"});
  // Both pictures come from the same renderer, since the single report is counted across them.
  renderer.RenderToImage(list, 100, 100);
  RgbImage image = renderer.RenderToImage(list, 100, 100);
  EXPECT_EQ(Red(image, 20, 20), 255);
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST(SoftwareRenderer, RefusesUnusableSizes) {
  test::LogCapture log;
  SoftwareRenderer renderer;
  // Zero, negative and one above the largest side; each is refused with an empty image and one log
  // line.
  for (auto [w, h] : {std::pair{0, 10}, std::pair{10, -1}, std::pair{SoftwareRenderer::kMaxSide + 1, 10}}) {
    EXPECT_TRUE(renderer.RenderToImage(DrawList{}, w, h).empty()) << w << "x" << h;
  }
  EXPECT_EQ(log.lines.size(), 3u);
}

TEST(SoftwareRenderer, PresentedFrameIsRasterisedWhenLookedAt) {
  ScreenInfo saved = Screen();
  Screen().width = 40;
  Screen().height = 30;
  SoftwareRenderer renderer;
  DrawList list;
  list.background = kWhite;
  renderer.Present(list);
  // The screen is restored before the frame is looked at, so the 40 x 30 below shows that the size
  // was taken at Present.
  Screen() = saved;
  const RgbImage& frame = renderer.LastFrame();
  EXPECT_EQ(frame.width, 40);
  EXPECT_EQ(frame.height, 30);
  EXPECT_EQ(frame.At(39, 29), (std::array<uint8_t, 3>{255, 255, 255}));
}

// Frames that share their back are drawn from the kept back canvas; each still looks exactly as
// the same list drawn whole, also once the back changes, the size changes or a frame repeats.
TEST(SoftwareRenderer, FramesDrawnOverAKeptBackMatchFramesDrawnWhole) {
  ScreenInfo saved = Screen();
  Screen().width = 60;
  Screen().height = 40;
  // The first two circles form the back, and the small ring moves in front of them. A different
  // haze radius changes the back itself.
  auto frame = [](float x, float hazeRadius) {
    DrawList list;
    list.background = {0.1f, 0.1f, 0.2f, 1};
    list.Add(DrawCircle{{20, 20}, hazeRadius, 0, 1, {0.3f, 0.4f, 0.5f, 0.8f}});
    list.Add(DrawCircle{{45, 25}, 15, 0, 0.5f, {0.2f, 0.5f, 0.3f, 0.6f}});
    list.Add(DrawCircle{{x, 20}, 6, 1.5f, 0, {0.9f, 0.9f, 0.8f, 1}});
    return list;
  };
  SoftwareRenderer renderer;
  SoftwareRenderer whole;
  // The first three frames share a back, the fourth repeats the third exactly, and the last two
  // share a new back with a smaller haze.
  const DrawList frames[] = {frame(10, 25), frame(20, 25), frame(30, 25), frame(30, 25), frame(40, 18), frame(50, 18)};
  for (const DrawList& list : frames) {
    renderer.Present(list);
    // The reference comes from RenderToImage on a separate renderer, so the two do not share a
    // kept canvas.
    EXPECT_EQ(renderer.LastFrame().rgb, whole.RenderToImage(list, 60, 40).rgb);
  }
  Screen().width = 50;
  // The list equals the last one presented and only the width differs, so a canvas kept for 60 px
  // must not be used again.
  renderer.Present(frame(50, 18));
  EXPECT_EQ(renderer.LastFrame().rgb, whole.RenderToImage(frame(50, 18), 50, 40).rgb);
  Screen() = saved;
}

}  // namespace
}  // namespace eng
