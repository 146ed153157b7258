#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/render/draw_list.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"

namespace eng {
namespace {

constexpr int kWidth = 320, kHeight = 180;

// A backdrop and two soft glows that hold, a small ring in front that moves.
DrawList Frame(float ringX) {
  DrawList list;
  list.background = {0.05f, 0.07f, 0.1f, 1};
  DrawRect backdrop;
  backdrop.min = {-10, -10};
  backdrop.max = {kWidth + 10, kHeight + 10};
  backdrop.color = {0.07f, 0.09f, 0.11f, 1};
  list.Add(backdrop);
  list.Add(DrawCircle{{90, 70}, 120, 0, 1, {0.12f, 0.16f, 0.18f, 1}});
  list.Add(DrawCircle{{250, 130}, 90, 0, 1, {0.1f, 0.13f, 0.15f, 1}});
  list.Add(DrawCircle{{ringX, 90}, 30, 3, 0, {0.9f, 0.85f, 0.7f, 1}});
  return list;
}

class WindowFramesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window.Open({"sdl_tests", "frames", "sdl_tests"},
                            {.width = kWidth, .height = kHeight, .fullscreen = false, .vsync = false}));
    renderer = std::make_unique<SdlRenderer>(window.renderer());
  }

  SdlWindow window;
  std::unique_ptr<SdlRenderer> renderer;
};

// Only a frame that looks different is drawn: the same list, or one whose change stays below a
// quarter of a pixel and a level of colour, leaves the window as it is; a real move, a new
// picture or an exposed window draws again.
TEST_F(WindowFramesTest, AFrameThatLooksLikeTheLastIsNotDrawnAgain) {
  renderer->Present(Frame(100));
  EXPECT_EQ(renderer->framesDrawn(), 1);
  renderer->Present(Frame(100));
  renderer->Present(Frame(100.1f));
  renderer->Present(Frame(100.2f));
  EXPECT_EQ(renderer->framesDrawn(), 1) << "slow motion waits for a quarter of a pixel";
  renderer->Present(Frame(100.3f));
  EXPECT_EQ(renderer->framesDrawn(), 2);
  RgbImage picture;
  picture.width = picture.height = 4;
  picture.rgb.assign(4 * 4 * 3, 200);
  ASSERT_TRUE(renderer->SetPicture("shown", picture));
  renderer->Present(Frame(100.3f));
  EXPECT_EQ(renderer->framesDrawn(), 3) << "a picture may be on screen";
  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  exposed.window.windowID = SDL_GetWindowID(window.window());
  SDL_PushEvent(&exposed);
  renderer->Present(Frame(100.3f));
  EXPECT_EQ(renderer->framesDrawn(), 4) << "an exposed window is drawn again";
}

// The back that holds is drawn once into a layer; later frames copy it and draw only the front,
// and look as a frame drawn whole does.
TEST_F(WindowFramesTest, TheBackThatHoldsIsDrawnOnceAndTheFrameLooksTheSame) {
  for (float x : {60.0f, 120.0f, 180.0f, 240.0f}) renderer->Present(Frame(x));
  EXPECT_EQ(renderer->layerItems(), 3u);
  // Read back before the next frame; under the test display the frame just shown is still there.
  RgbImage shown;
  shown.width = kWidth;
  shown.height = kHeight;
  shown.rgb.resize(static_cast<size_t>(kWidth * kHeight * 3));
  ASSERT_EQ(SDL_RenderReadPixels(window.renderer(), nullptr, SDL_PIXELFORMAT_RGB24, shown.rgb.data(), kWidth * 3), 0);
  RgbImage whole = renderer->RenderToImage(Frame(240), kWidth, kHeight);
  ASSERT_EQ(whole.rgb.size(), shown.rgb.size());
  long long total = 0;
  for (size_t i = 0; i < whole.rgb.size(); ++i) total += std::abs(whole.rgb[i] - shown.rgb[i]);
  EXPECT_LT(static_cast<double>(total) / static_cast<double>(whole.rgb.size()), 0.5);
  // A change in the back drops the layer, and it settles again.
  DrawList changed = Frame(240);
  changed.items[1].circle.radius = 80;
  renderer->Present(changed);
  EXPECT_EQ(renderer->layerItems(), 0u);
}

}  // namespace
}  // namespace eng
