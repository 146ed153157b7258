/*
 * Draws a small world through its main camera into an image and reads single pixels back, which
 * ties world units, the asked image size and the camera's background together. The picture also
 * goes through the PNG codec and must return unchanged. Without a camera the caller still gets a
 * picture, while an unusable size gives an empty one.
 */
#include <gtest/gtest.h>

#include "platform/render/capture.h"
#include "platform/render/png_codec.h"
#include "platform/render/shape_renderer.h"
#include "platform/render/software_renderer.h"
#include "render_test_support.h"

namespace eng {
namespace {

class CaptureTest : public test::CameraFixture {
 protected:
  SoftwareRenderer backend;
};

TEST_F(CaptureTest, RendersTheMainCameraAtTheAskedSize) {
  camera->background = {0, 0, 1, 1};
  GameObject* dot = world.CreateObject("Dot");
  dot->SetLocalPosition({2, 0, 0});
  dot->AddComponent<ShapeRenderer>()->color = {1, 0, 0, 1};

  // Screen size: 10 px a unit, so the dot (radius 0.5) sits at (120, 50).
  RgbImage shot = CaptureMainCamera(world, backend, Screen().width, Screen().height);
  ASSERT_EQ(shot.width, 200);
  ASSERT_EQ(shot.height, 100);
  EXPECT_EQ(shot.At(120, 50), (std::array<uint8_t, 3>{255, 0, 0}));
  EXPECT_EQ(shot.At(130, 50), (std::array<uint8_t, 3>{0, 0, 255}));

  // Twice the size lays the view out twice as large; the screen is left as it was.
  RgbImage large = CaptureMainCamera(world, backend, 400, 200);
  EXPECT_EQ(large.At(240, 100), (std::array<uint8_t, 3>{255, 0, 0}));
  // At 20 px a unit the radius is 10 px, and this pixel's centre lies 8.5 px from the dot's; at
  // the old scale it would be blue.
  EXPECT_EQ(large.At(248, 100), (std::array<uint8_t, 3>{255, 0, 0})) << "a 10 px radius";
  EXPECT_EQ(Screen().width, 200);

  auto decoded = DecodePng(EncodePng(shot));
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->rgb, shot.rgb) << "what a screenshot file holds";
}

TEST_F(CaptureTest, WithoutCameraThePictureIsBlack) {
  world.Destroy(&camera->object());
  world.RunFrame(1.0 / 60);
  // Listening starts only after the frame above has run, so the count below covers just the two
  // captures.
  test::LogCapture log;
  RgbImage shot = CaptureMainCamera(world, backend, 8, 8);
  ASSERT_EQ(shot.width, 8);
  EXPECT_EQ(shot.At(4, 4), (std::array<uint8_t, 3>{0, 0, 0}));
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_TRUE(CaptureMainCamera(world, backend, 0, 8).empty());
  EXPECT_EQ(log.lines.size(), 2u);
}

}  // namespace
}  // namespace eng
