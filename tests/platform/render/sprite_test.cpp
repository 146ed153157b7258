/*
 * Checks the path of a sprite from PNG bytes to pixels: decoding, lookup by name, smaller copies,
 * rasterising, and scene data that names pictures. MemorySprites keeps the files in memory and
 * counts reads, and log lines are counted as strictly as pixels, since a refusal is to be reported
 * a single time. The raster tests draw one rect over a blue background, so whatever is transparent
 * or uncovered shows as blue. The last test goes through the scene loader and inspects the draw
 * list without rendering.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/render/png_codec.h"
#include "platform/render/software_renderer.h"
#include "platform/render/sprite_bank.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_image.h"
#include "support/memory_sprites.h"
#include "render_test_support.h"
#include "support/memory_data.h"

namespace eng {
namespace {

using test::MemorySprites;
using test::Picture;

// Black, red / green, white-but-transparent: a 2x2 picture whose bilinear blend is easy to read.
RgbaImage FourTexels() {
  return Picture(2, 2, {{0, 0, 0, 255}, {255, 0, 0, 255}, {0, 255, 0, 255}, {255, 255, 255, 0}});
}

TEST(SpritePng, AlphaSurvivesTheRoundTripAndPicturesWithoutAlphaComeOutOpaque) {
  RgbaImage image = FourTexels();
  std::vector<uint8_t> bytes = EncodePngRgba(image);
  auto decoded = DecodePngRgba(bytes);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->rgba, image.rgba);
  auto opaque = DecodePngRgba(EncodePng(RgbImage{1, 1, {10, 20, 30}}));
  ASSERT_TRUE(opaque);
  EXPECT_EQ(opaque->rgba, (std::vector<uint8_t>{10, 20, 30, 255}));
  std::string reason;
  test::LogCapture log;
  EXPECT_FALSE(DecodePngRgba(std::vector<uint8_t>{1, 2, 3}, &reason));
  EXPECT_FALSE(reason.empty());
  EXPECT_TRUE(log.lines.empty()) << "a caller that takes the reason logs it itself";
}

TEST(SpriteBank, ReadsOnFirstUseAndKeepsThePicture) {
  MemorySprites files;
  files.Add("star_full", FourTexels());
  SpriteBank bank = files.Bank();
  EXPECT_EQ(files.reads, 0);
  auto first = bank.Find("star_full");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->levels[0].rgba, FourTexels().rgba);
  EXPECT_EQ(bank.Find("star_full"), first);
  EXPECT_EQ(files.reads, 1);
}

TEST(SpriteBank, RefusesBadNamesMissingFilesAndBadPicturesWithOneLineEach) {
  MemorySprites files;
  files.files["sprites/broken.png"] = "not a picture";
  // One pixel wider than the limit, with four bytes a pixel so the buffer matches the stated size;
  // the width alone is what gets it refused.
  files.Add("huge", RgbaImage{SpriteBank::kMaxSide + 1, 1, std::vector<uint8_t>((SpriteBank::kMaxSide + 1) * 4, 255)});
  SpriteBank bank = files.Bank();
  test::LogCapture log;
  // The order matters below: index 4 has to be "missing", and the last three names are the ones
  // that get as far as a file, which gives the three reads. The first four are refused by their
  // spelling.
  const char* refused[] = {"../settings", "icons/play", "", "..", "missing", "broken", "huge"};
  for (const char* name : refused) {
    EXPECT_FALSE(bank.Find(name)) << name;
    EXPECT_FALSE(bank.Exists(name)) << name << ": asked again";
  }
  EXPECT_EQ(log.lines.size(), std::size(refused)) << "one line a name, however often it is asked for";
  EXPECT_NE(log.lines[4].find("missing"), std::string::npos) << "the line names the sprite";
  EXPECT_EQ(files.reads, 3) << "names that could leave the folder are never read";
}

TEST(SpriteBank, SmallerCopiesHalveAndKeepColoursBesideTransparency) {
  SpritePicture picture = MakeSpritePicture(Picture(4, 2, {{255, 0, 0, 255}, {0, 0, 0, 0}, {9, 9, 9, 255}, {9, 9, 9, 255},
                                                           {255, 0, 0, 255}, {0, 0, 0, 0}, {9, 9, 9, 255}, {9, 9, 9, 255}}));
  // 4x2 halves to 2x1 and then 1x1, the height staying at 1, which makes three levels. The first
  // pixel of level 1 averages alphas 255, 0, 255, 0: 510 / 4 = 127.5, rounded to 128. Colour is
  // weighted by alpha, so the transparent black adds nothing; a plain average would darken the red
  // to 128.
  ASSERT_EQ(picture.levels.size(), 3u);
  EXPECT_EQ(picture.levels[1].width, 2);
  EXPECT_EQ(picture.levels[1].height, 1);
  // Red beside transparent black stays red, half covered.
  EXPECT_EQ(picture.levels[1].At(0, 0), (std::array<uint8_t, 4>{255, 0, 0, 128}));
  EXPECT_EQ(picture.levels[2].width, 1);
  struct Case {
    float w, h;
    size_t level;
  };
  // Expected is the smallest level that still covers the drawn size both ways, so nothing is
  // stretched up from a copy that is too small. 3x2 needs level 0 because level 1 is 2 wide. Sizes
  // past either end stay at the first or last level.
  for (Case c : {Case{8, 4, 0}, Case{4, 2, 0}, Case{3, 2, 0}, Case{2, 1, 1}, Case{1.5f, 0.5f, 1}, Case{1, 1, 2}, Case{0.2f, 0.2f, 2}})
    EXPECT_EQ(picture.LevelFor(c.w, c.h), c.level) << c.w << "x" << c.h;
}

class PictureRaster : public ::testing::Test {
 protected:
  void SetUp() override { files.Add("four", FourTexels()); }
  RgbImage Draw(const DrawRect& rect, int size = 100) {
    SoftwareRenderer renderer(nullptr, &bank);
    DrawList list;
    list.background = {0, 0, 1, 1};
    list.Add(rect);
    return renderer.RenderToImage(list, size, size);
  }
  // Must be declared before bank, whose initialiser calls into it. SetUp adds the picture after
  // the bank exists, which works because the bank reads on first use.
  MemorySprites files;
  SpriteBank bank = files.Bank();
};

TEST_F(PictureRaster, StretchesBilinearlyWithStraightAlphaAndTint) {
  RgbImage image = Draw(DrawRect{{0, 0}, {100, 100}, {1, 1, 1, 1}, 0, "four"});
  struct Case {
    const char* where;
    int x, y;
    std::array<uint8_t, 3> rgb;
  };
  // With 100 px for two texels, the texel centres lie at 25 and 75. Pixel 2 lies before the first
  // and clamps to it; pixel 49 has its centre at 49.5, so red weighs (49.5 - 25) / 50 = 0.49, and
  // 0.49 x 255 is about 125.
  const Case cases[] = {
      {"black texel, clamped at the edge", 2, 2, {0, 0, 0}},
      {"red texel", 97, 2, {255, 0, 0}},
      {"green texel", 2, 97, {0, 255, 0}},
      // Transparent white blends over the blue background: nothing of it shows.
      {"transparent texel", 97, 97, {0, 0, 255}},
      // Between black and red, half way: the straight colours blend, as a GPU samples them.
      {"half way along the top", 49, 2, {125, 0, 0}},
  };
  for (const Case& c : cases) {
    auto p = image.At(c.x, c.y);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(p[k], c.rgb[k], 3) << c.where << " channel " << k;
  }
  // Red is 255 x 0.5 tint x 0.5 alpha = 64; the blue background keeps the other half, 128.
  RgbImage tinted = Draw(DrawRect{{0, 0}, {100, 100}, {0.5f, 1, 1, 0.5f}, 0, "four"});
  auto red = tinted.At(97, 2);
  EXPECT_NEAR(red[0], 64, 2) << "tinted to half red, half alpha over blue";
  EXPECT_NEAR(red[2], 128, 2);
}

TEST_F(PictureRaster, CoversThePixelsWhoseCentresLieInTheRect) {
  // Row 25 lies close to the opaque top texels. Near the bottom right the transparent texel would
  // show the background even on covered pixels, and the inequality checks would fail.
  RgbImage image = Draw(DrawRect{{10.4f, 20}, {30.6f, 40}, {1, 1, 1, 1}, 0, "four"});
  const std::array<uint8_t, 3> background{0, 0, 255};
  EXPECT_EQ(image.At(9, 25), background) << "centre 9.5 lies before 10.4";
  EXPECT_NE(image.At(10, 25), background) << "centre 10.5 lies inside";
  EXPECT_NE(image.At(30, 25), background) << "centre 30.5 lies inside";
  EXPECT_EQ(image.At(31, 25), background) << "centre 31.5 lies past 30.6";
  EXPECT_EQ(image.At(20, 19), background);
  EXPECT_EQ(image.At(20, 40), background) << "the bottom edge is not covered";
}

TEST_F(PictureRaster, AnUnknownPictureIsAFlatRectLoggedOnce) {
  test::LogCapture log;
  // Draw builds a new renderer for each call, so the memory of having reported this name must
  // outlive it; the bank is what both calls share.
  Draw(DrawRect{{0, 0}, {50, 50}, {1, 1, 1, 1}, 0, "nowhere"});
  RgbImage image = Draw(DrawRect{{0, 0}, {50, 50}, {1, 1, 1, 1}, 0, "nowhere"});
  EXPECT_EQ(image.At(25, 25), (std::array<uint8_t, 3>{255, 255, 255}));
  EXPECT_EQ(log.lines.size(), 1u);
}

class SpriteDataTest : public test::CameraFixture {  // for its 200 x 100 screen
 protected:
  test::MemoryData data;
};

TEST_F(SpriteDataTest, ImagesAndWorldSpritesNamePicturesAndBadNamesFailTheLoad) {
  data.Install(world);
  data.Scene("Pictures", R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Icon", "components": [{"type": "UiRect"}, {"type": "UiImage", "sprite": "btn_play"}]}]},
    {"name": "Star", "components": [{"type": "SpriteRenderer", "picture": "star_full", "size": [2, 2]}]},
    {"name": "View", "components": [{"type": "Camera", "orthographicSize": 5}]}])");
  ASSERT_TRUE(world.LoadSceneNow("Pictures"));
  // The load replaced the fixture's camera with the scene's.
  const Camera& view = *world.FindPath("View")->GetComponent<Camera>();
  DrawList list;
  world.FindPath("Canvas/Icon")->GetComponent<UiImage>()->AppendDraws(view, list);
  world.FindPath("Star")->GetComponent<SpriteRenderer>()->AppendDraws(view, list);
  ASSERT_EQ(list.items.size(), 2u);
  EXPECT_EQ(list.items[0].rect.sprite, "btn_play");
  EXPECT_EQ(list.items[1].rect.sprite, "star_full");
  // An orthographicSize of 5 is half the view height, so 10 units span the 100 px screen.
  EXPECT_FLOAT_EQ(list.items[1].rect.max.x - list.items[1].rect.min.x, 20) << "2 units at 10 px";
  for (const char* bad : {"../secret", "icons/play", "star full"}) {
    test::LogCapture log;
    data.Scene("Bad", std::string(R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Icon", "components": [{"type": "UiRect"}, {"type": "UiImage", "sprite": ")") + bad + R"("}]}]}])");
    EXPECT_FALSE(world.LoadSceneNow("Bad")) << bad;
    EXPECT_EQ(log.lines.size(), 1u) << bad;
  }
}

}  // namespace
}  // namespace eng
