#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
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

// The opening clip shows a picture every 1/30 s. The tests move the clip's clock one picture on,
// then hold it until that picture is decoded, so a decoder slowed by a loaded machine makes a
// test slower, never different. The wall-clock limit only ends a hung decoder. A step is a hair
// longer than the period: sums of 1/30 fall just short of the pictures' times.
constexpr double kPicturePeriod = 1.0 / 30 + 1e-7;
constexpr auto kHungDecoder = std::chrono::seconds(60);

struct ClipDriver {
  std::function<bool(double)> advance;  // moves the clock; true when a new picture shows
  std::function<bool()> playing;
};

// With the clock held: true once a picture shows, false when the clip stops first.
bool WaitForPicture(const ClipDriver& clip) {
  const auto giveUp = std::chrono::steady_clock::now() + kHungDecoder;
  while (clip.playing() && std::chrono::steady_clock::now() < giveUp) {
    if (clip.advance(0)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// Picture by picture until `done` holds or the clip stops.
void PlayByPictures(const ClipDriver& clip, const std::function<bool()>& done, const std::function<void()>& onNewPicture = {}) {
  while (clip.playing() && !done()) {
    if (clip.advance(kPicturePeriod) || WaitForPicture(clip)) {
      if (onNewPicture) onNewPicture();
    }
  }
}

ClipDriver DriverOf(VideoPlayer& player) {
  return {[&player](double seconds) { return player.Advance(seconds); },
          [&player] { return player.state() == VideoState::Playing; }};
}

void PlayToTheEnd(VideoPlayer& player, const std::function<void()>& onNewPicture = {}) {
  PlayByPictures(DriverOf(player), [] { return false; }, onNewPicture);
}

// The window's service as the surface uses it, telling the test when a picture shows.
class PictureCounter : public VideoService {
 public:
  explicit PictureCounter(VideoService& inner) : inner_(inner) {}
  void Play(const std::filesystem::path& file) override { inner_.Play(file); }
  void Stop() override { inner_.Stop(); }
  bool Advance(double seconds) override {
    bool shown = inner_.Advance(seconds);
    pictures += shown;
    return shown;
  }
  VideoState state() const override { return inner_.state(); }
  std::string PictureName() const override { return inner_.PictureName(); }

  int pictures = 0;

 private:
  VideoService& inner_;
};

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
  PlayToTheEnd(player, [&] { sawDetail = sawDetail || HasDetail(player.picture()); });
  EXPECT_EQ(player.state(), VideoState::Ended);
  // Four seconds at 30 pictures a second, none skipped since the clock waits for each.
  EXPECT_EQ(player.framesShown(), 120);
  EXPECT_GE(player.clock(), 3.0);
  EXPECT_EQ(player.picture().width, 640);
  EXPECT_EQ(player.picture().height, 360);
  EXPECT_TRUE(sawDetail) << "every picture was flat";
}

TEST(VideoPlayer, FramesAreShownAtTheirTimesNotAllAtOnce) {
  VideoPlayer player;
  player.Play(kOpeningClip);
  // Without the clock moving nothing is due but the first frame.
  ASSERT_TRUE(WaitForPicture(DriverOf(player)));
  for (int i = 0; i < 20; ++i) {
    player.Advance(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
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
    PlayToTheEnd(player);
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
  PlayByPictures(DriverOf(player), [&] { return player.clock() >= 1.5; });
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
  SdlVideoService windowService(renderer);
  PictureCounter service(windowService);
  SetVideoService(&service);
  World world;
  GameObject* flash = world.CreateObject("Flash");
  auto* image = flash->AddComponent<UiImage>();
  auto* surface = flash->AddComponent<VideoSurface>();
  surface->file = "flash.mp4";
  surface->Play();
  // Frames of the world move the clip's clock; a frame of no time waits for a late picture.
  const ClipDriver clip{[&](double seconds) {
                          const int before = service.pictures;
                          world.RunFrame(seconds);
                          return service.pictures > before;
                        },
                        [&] { return surface->State() == VideoState::Playing; }};
  // Halfway through, when the rings are spreading, the image shows the clip.
  PlayByPictures(clip, [&] { return world.time().time >= 1.5; });
  EXPECT_EQ(image->sprite, service.PictureName());
  DrawList list;
  DrawRect rect;
  rect.min = {0, 0};
  rect.max = {320, 180};
  rect.sprite = image->sprite;
  list.Add(rect);
  EXPECT_TRUE(HasDetail(renderer.RenderToImage(list, 320, 180)));
  PlayByPictures(clip, [] { return false; });
  EXPECT_EQ(surface->State(), VideoState::Ended);
  SetVideoService(nullptr);
}

}  // namespace
}  // namespace eng
