/*
 * Runs the video module on a worker thread and passes frames to the caller through a bounded
 * queue. The worker blocks when the queue is full, and each take wakes it. The mutex guards the
 * queue, the stop and finished flags and the error text; the clip handle stays inside the worker.
 */
#include "platform/sdl/video_decoder.h"

#include <exception>
#include <memory>

namespace eng {
namespace {

constexpr int kErrorSize = 512;

}  // namespace

VideoDecoder::VideoDecoder(std::filesystem::path file, VideoModule& module) : file_(std::move(file)), module_(module) {
  // Started in the constructor body, when the mutex, queue and flags that Run uses already exist.
  worker_ = std::thread([this] { Run(); });
}

VideoDecoder::~VideoDecoder() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  // The worker may be asleep on a full queue, and without this wake-up the join would never
  // return.
  roomLeft_.notify_all();
  worker_.join();
}

std::optional<VideoFrame> VideoDecoder::TryTake() {
  std::lock_guard lock(mutex_);
  if (queue_.empty()) return std::nullopt;
  VideoFrame frame = std::move(queue_.front());
  queue_.pop_front();
  roomLeft_.notify_all();
  return frame;
}

std::optional<double> VideoDecoder::PeekSeconds() {
  std::lock_guard lock(mutex_);
  if (queue_.empty()) return std::nullopt;
  return queue_.front().seconds;
}

bool VideoDecoder::finished() {
  std::lock_guard lock(mutex_);
  return finished_;
}

std::string VideoDecoder::error() {
  std::lock_guard lock(mutex_);
  return error_;
}

bool VideoDecoder::Push(VideoFrame frame) {
  std::unique_lock lock(mutex_);
  // Stop is part of the condition, so destruction ends the wait even though no room appears.
  roomLeft_.wait(lock, [this] { return stop_ || queue_.size() < kQueueFrames; });
  if (stop_) return false;
  queue_.push_back(std::move(frame));
  return true;
}

void VideoDecoder::Fail(std::string why) {
  std::lock_guard lock(mutex_);
  error_ = std::move(why);
}

void VideoDecoder::Run() {
  // Everything is reported to the main thread through error(); the worker logs nothing.
  auto done = [this] {
    std::lock_guard lock(mutex_);
    finished_ = true;
  };
  char error[kErrorSize] = {};
  try {
    // Fetched before the clip is opened, so a missing close entry throws while there is nothing to
    // release.
    auto close = module_.Close();
    std::unique_ptr<RsVideoClip, decltype(close)> clip(module_.Open()(file_.c_str(), error, kErrorSize), close);
    if (!clip) {
      Fail(error);
      return done();
    }
    int width = 0, height = 0;
    module_.Size()(clip.get(), &width, &height);
    auto next = module_.Next();
    while (true) {
      VideoFrame frame;
      frame.image.width = width;
      frame.image.height = height;
      frame.image.rgb.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
      const int got = next(clip.get(), frame.image.rgb.data(), &frame.seconds, error, kErrorSize);
      if (got < 0) Fail(error);
      // Zero ends the clip normally and a negative result ends it after recording the error; a
      // refused push means stop.
      if (got <= 0 || !Push(std::move(frame))) break;
    }
  } catch (const std::exception& e) {
    Fail("cannot decode " + file_.string() + ": " + e.what());
  }
  // Set after any error is stored, so a reader that sees finished also sees the reason.
  done();
}

}  // namespace eng
