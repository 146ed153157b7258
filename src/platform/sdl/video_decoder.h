#pragma once
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/render/rgb_image.h"

namespace eng {

struct VideoFrame {
  double seconds = 0;  // when the frame is due, from the start of the clip
  RgbImage image;
};

// Decodes a video file's picture stream on a worker thread with libavformat / libavcodec and
// converts each frame to RGB. A short queue keeps the worker only a few frames ahead.
class VideoDecoder {
 public:
  static constexpr size_t kQueueFrames = 6;

  explicit VideoDecoder(std::filesystem::path file);
  // Stops the worker and waits for it.
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  // The next decoded frame if one is ready; never waits.
  std::optional<VideoFrame> TryTake();
  // The due time of the next frame in the queue, if any.
  std::optional<double> PeekSeconds();
  // The worker has stopped: the file ended or failed. Frames may still be queued.
  bool finished();
  // Why decoding failed; empty while it has not.
  std::string error();

 private:
  void Run();
  // False when told to stop.
  bool Push(VideoFrame frame);
  void Fail(std::string why);

  std::filesystem::path file_;
  std::mutex mutex_;
  std::condition_variable roomLeft_;
  std::deque<VideoFrame> queue_;
  bool stop_ = false;
  bool finished_ = false;
  std::string error_;
  std::thread worker_;
};

}  // namespace eng
