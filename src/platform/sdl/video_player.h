#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/sdl/video_decoder.h"
#include "platform/video/video_service.h"

namespace eng {

// Plays a video file against a clock the caller advances (the frame's unscaled time), so a
// headless test and the window show the same frames. Decoding runs on a worker thread; the
// main thread takes each frame when it is due.
class VideoPlayer {
 public:
  // Decodes through the module of that name, opened when a clip first plays.
  explicit VideoPlayer(std::string moduleName = kVideoModuleName) : module_(std::move(moduleName)) {}
  ~VideoPlayer();

  // Restarts from the beginning. A file that does not exist fails at once (logged).
  void Play(const std::filesystem::path& file);
  void Stop();
  // Advances the clip's clock; true when a new picture became current.
  bool Advance(double seconds);

  VideoState state() const { return state_; }
  // The decoder has a picture waiting, or has stopped (or there is none): advancing the clock now
  // shows whatever is due. A machine under load decodes late; waiting on this keeps pace.
  bool DecoderReady() const;
  // The picture due now; empty before the first frame.
  const RgbImage& picture() const { return picture_; }
  double clock() const { return clock_; }
  int framesShown() const { return framesShown_; }

 private:
  void Fail(const std::string& why);

  VideoModule module_;
  std::unique_ptr<VideoDecoder> decoder_;
  VideoState state_ = VideoState::Idle;
  RgbImage picture_;
  double clock_ = 0;
  double lastFrameSeconds_ = 0;
  int framesShown_ = 0;
};

}  // namespace eng
