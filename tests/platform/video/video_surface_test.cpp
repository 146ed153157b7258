/*
 * Drives VideoSurface components in a headless runtime against a scripted video service, and
 * checks what reaches the service, the surface's state and the UiImage on the same object.
 * SetVideoService is given a raw pointer to a local, so each test sets it back to nullptr before
 * that local goes out of scope.
 */
#include <gtest/gtest.h>

#include "platform/headless/headless_runtime.h"
#include "platform/ui/ui_image.h"
#include "platform/video/video_surface.h"
#include "support/log_capture.h"

namespace eng {
namespace {

// A service that plays a clip of three pictures, one per Advance call.
class CountingVideo : public VideoService {
 public:
  int pictures = 0;
  void Play(const std::filesystem::path& file) override {
    played = file;
    state_ = VideoState::Playing;
    pictures = 0;
  }
  void Stop() override { state_ = VideoState::Idle; }
  bool Advance(double) override {
    if (state_ != VideoState::Playing) return false;
    // The third call still returns true, so the last picture comes together with Ended; a fourth
    // call returns false and leaves pictures at 3.
    if (++pictures == 3) state_ = VideoState::Ended;
    return true;
  }
  VideoState state() const override { return state_; }
  std::string PictureName() const override { return "clip"; }
  std::filesystem::path played;

 private:
  VideoState state_ = VideoState::Idle;
};

TEST(VideoSurfaceTest, PlaysThroughTheServiceAndShowsItsPictureOnTheImage) {
  HeadlessRuntime runtime;
  CountingVideo video;
  SetVideoService(&video);
  GameObject* o = runtime.world().CreateObject("Flash");
  auto* image = o->AddComponent<UiImage>();
  auto* surface = o->AddComponent<VideoSurface>();
  surface->file = "flash.mp4";
  surface->Play();
  EXPECT_EQ(video.played.filename(), "flash.mp4");
  // Two frames more than the clip has pictures, so the count of 3 also shows that nothing advances
  // past the end.
  runtime.StepFrames(5);
  EXPECT_EQ(surface->State(), VideoState::Ended);
  EXPECT_EQ(video.pictures, 3);
  EXPECT_EQ(image->sprite, "clip");
  SetVideoService(nullptr);
}

TEST(VideoSurfaceTest, WithoutAServiceOrWithAnUnsafePathTheClipFails) {
  HeadlessRuntime runtime;
  auto* surface = runtime.world().CreateObject("Flash")->AddComponent<VideoSurface>();
  surface->file = "flash.mp4";
  surface->Play();
  EXPECT_EQ(surface->State(), VideoState::Failed) << "headless runs have no decoder";

  CountingVideo video;
  SetVideoService(&video);
  test::ErrorCapture errors;
  auto* hostile = runtime.world().CreateObject("Bad")->AddComponent<VideoSurface>();
  hostile->file = "../../etc/passwd";
  hostile->Play();
  EXPECT_EQ(hostile->State(), VideoState::Idle);
  // Only Play writes played, so an empty path shows the service was never asked for this file.
  EXPECT_TRUE(video.played.empty());
  EXPECT_EQ(errors.lines.size(), 1u);
  SetVideoService(nullptr);
}

}  // namespace
}  // namespace eng
