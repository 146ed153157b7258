#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/sdl_video_service.h"
#include "platform/sdl/video_player.h"
#include "platform/ui/ui_image.h"
#include "platform/video/video_surface.h"
#include "platform/world.h"
#include "platform/support/log_capture.h"

namespace eng {
namespace {

const std::filesystem::path kOpeningClip = std::filesystem::path(RS_TEST_DATA_DIR) / "flash.mp4";

// A machine under load decodes late: before each step of the clock the tests wait (long, but
// not forever) for the decoder, so they run slower there instead of skipping pictures.
void AwaitDecoder(const VideoPlayer& player) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!player.DecoderReady() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Advances the player by fixed 1/30 s steps, each once the decoder is ready. Stops when the clip
// is no longer playing.
int PlayToTheEnd(VideoPlayer& player, int maxSteps, const std::function<void()>& onNewPicture = {}) {
  int steps = 0;
  while (player.state() == VideoState::Playing && steps < maxSteps) {
    AwaitDecoder(player);
    if (player.Advance(1.0 / 30) && onNewPicture) onNewPicture();
    ++steps;
  }
  return steps;
}

bool HasDetail(const RgbImage& image) {
  std::set<int> levels;
  for (size_t i = 0; i < image.rgb.size(); i += 3 * 97) levels.insert(image.rgb[i] / 8);
  return levels.size() > 4;
}

TEST(VideoPlayer, PlaysTheOpeningClipToItsEnd) {
  VideoPlayer player;
  player.Play(kOpeningClip);
  ASSERT_EQ(player.state(), VideoState::Playing);
  bool sawDetail = false;
  PlayToTheEnd(player, 3000, [&] { sawDetail = sawDetail || HasDetail(player.picture()); });
  EXPECT_EQ(player.state(), VideoState::Ended);
  // A few seconds at 30 frames a second.
  EXPECT_GE(player.framesShown(), 60);
  EXPECT_GE(player.clock(), 3.0);
  EXPECT_EQ(player.picture().width, 640);
  EXPECT_EQ(player.picture().height, 360);
  EXPECT_TRUE(sawDetail) << "every picture was flat";
}

TEST(VideoPlayer, FramesAreShownAtTheirTimesNotAllAtOnce) {
  VideoPlayer player;
  player.Play(kOpeningClip);
  // Without the clock moving nothing is due but the first frame, however much is decoded.
  for (int i = 0; i < 20; ++i) {
    AwaitDecoder(player);
    player.Advance(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(player.framesShown(), 1);
  EXPECT_EQ(player.state(), VideoState::Playing);
}

// A broken file, and a game whose video module is missing, fail the clip the same way: at
// once, with one line saying why.
TEST(VideoPlayer, UnplayableFilesAndAMissingModuleFailWithOneLine) {
  auto garbage = std::filesystem::temp_directory_path() / "rs_not_a_video.mp4";
  std::ofstream(garbage) << "this is not a video";
  struct Case {
    std::filesystem::path file;
    const char* module;
    const char* says;
  };
  const Case cases[] = {{"/nonexistent/flash.mp4", kVideoModuleName, "/nonexistent/flash.mp4"},
                        {garbage, kVideoModuleName, "rs_not_a_video.mp4"},
                        {kOpeningClip, "rs_no_such_module", "rs_no_such_module"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string() + " through " + c.module);
    test::ErrorCapture errors;
    VideoPlayer player(c.module);
    player.Play(c.file);
    PlayToTheEnd(player, 1000);
    EXPECT_EQ(player.state(), VideoState::Failed);
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find(c.says), std::string::npos) << errors.lines[0];
    EXPECT_EQ(player.framesShown(), 0);
  }
  std::filesystem::remove(garbage);
}

TEST(VideoPlayer, PicturesShowInTheWindow) {
  SdlWindow window;
  ASSERT_TRUE(window.Open({"sdl_tests", "video", "sdl_tests"},
                          {.width = 320, .height = 180, .fullscreen = false, .vsync = false}));
  SdlRenderer renderer(window.renderer());
  VideoPlayer player;
  player.Play(kOpeningClip);
  // Halfway through, when the rings are spreading.
  while (player.state() == VideoState::Playing && player.clock() < 1.5) {
    AwaitDecoder(player);
    player.Advance(1.0 / 30);
  }
  ASSERT_TRUE(renderer.SetPicture("opening", player.picture()));
  DrawList list;
  DrawRect rect;
  rect.min = {0, 0};
  rect.max = {320, 180};
  rect.sprite = "opening";
  list.Add(rect);
  RgbImage shown = renderer.RenderToImage(list, 320, 180);
  EXPECT_TRUE(HasDetail(shown));
}

// The game's road: a VideoSurface on a UI image, played through the window's video service,
// shows the clip's pictures under the image's sprite name until the clip ends.
TEST(VideoPlayer, SurfaceShowsTheClipThroughTheWindowService) {
  SdlWindow window;
  ASSERT_TRUE(window.Open({"sdl_tests", "video", "sdl_tests"},
                          {.width = 320, .height = 180, .fullscreen = false, .vsync = false}));
  SdlRenderer renderer(window.renderer());
  SdlVideoService service(renderer);
  SetVideoService(&service);
  World world;
  GameObject* flash = world.CreateObject("Flash");
  auto* image = flash->AddComponent<UiImage>();
  auto* surface = flash->AddComponent<VideoSurface>();
  surface->file = "flash.mp4";
  surface->Play();
  auto run = [&](auto&& until) {
    for (int i = 0; i < 3000 && surface->State() == VideoState::Playing && !until(); ++i) {
      AwaitDecoder(service.player());
      world.RunFrame(1.0 / 30);
    }
  };
  // Halfway through, when the rings are spreading, the image shows the clip.
  run([&] { return world.time().time >= 1.5; });
  EXPECT_EQ(image->sprite, service.PictureName());
  DrawList list;
  DrawRect rect;
  rect.min = {0, 0};
  rect.max = {320, 180};
  rect.sprite = image->sprite;
  list.Add(rect);
  EXPECT_TRUE(HasDetail(renderer.RenderToImage(list, 320, 180)));
  run([] { return false; });
  EXPECT_EQ(surface->State(), VideoState::Ended);
  SetVideoService(nullptr);
}

}  // namespace
}  // namespace eng
