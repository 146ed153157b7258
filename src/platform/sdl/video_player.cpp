/*
 * Shows decoded frames when the caller's clock reaches their due times. Play creates a decoder,
 * Advance drains what is due and settles how the clip ends, and dropping the decoder stops its
 * worker. The state outlives the decoder, so callers can still tell ended from failed.
 */
#include "platform/sdl/video_player.h"

#include <system_error>

#include "platform/log.h"

namespace eng {
namespace {

// A clip's last frame stays up for one frame period before the clip counts as ended.
constexpr double kLastFrameHold = 1.0 / 30;

}  // namespace

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Fail(const std::string& why) {
  LogError("video: " + why);
  decoder_.reset();
  state_ = VideoState::Failed;
}

void VideoPlayer::Play(const std::filesystem::path& file) {
  // Joins the old worker before a new decoder uses the same module.
  decoder_.reset();
  picture_ = {};
  clock_ = 0;
  lastFrameSeconds_ = 0;
  framesShown_ = 0;
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    Fail("no video file at " + file.string());
    return;
  }
  decoder_ = std::make_unique<VideoDecoder>(file, module_);
  state_ = VideoState::Playing;
}

bool VideoPlayer::DecoderReady() const {
  return !decoder_ || decoder_->finished() || decoder_->PeekSeconds().has_value();
}

void VideoPlayer::Stop() {
  decoder_.reset();
  // Ended and Failed are kept, so stopping afterwards does not hide the outcome.
  if (state_ == VideoState::Playing) state_ = VideoState::Idle;
}

bool VideoPlayer::Advance(double seconds) {
  if (state_ != VideoState::Playing || !decoder_) return false;
  if (seconds > 0) clock_ += seconds;
  bool changed = false;
  while (true) {
    std::optional<double> next = decoder_->PeekSeconds();
    // A late clock catches up here: at 0.10, frames due at 0.03, 0.07 and 0.10 are all counted,
    // but only the last stays as the picture.
    if (!next || *next > clock_) break;
    std::optional<VideoFrame> frame = decoder_->TryTake();
    if (!frame) break;
    picture_ = std::move(frame->image);
    lastFrameSeconds_ = frame->seconds;
    ++framesShown_;
    changed = true;
  }
  // Finished is read first: the worker queues its last frame before setting it, so an empty queue
  // afterwards is final.
  if (decoder_->finished() && !decoder_->PeekSeconds()) {
    std::string why = decoder_->error();
    if (!why.empty()) {
      Fail(why);
    } else if (framesShown_ == 0) {
      Fail("the clip holds no pictures");
    } else if (clock_ >= lastFrameSeconds_ + kLastFrameHold) {
      decoder_.reset();
      state_ = VideoState::Ended;
    }
  }
  return changed;
}

}  // namespace eng
