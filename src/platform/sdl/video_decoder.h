#pragma once
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/native_library.h"
#include "platform/render/rgb_image.h"
#include "platform/video/video_module.h"

namespace eng {

struct VideoFrame {
  double seconds = 0;  // when the frame is due, from the start of the clip
  RgbImage image;
};

// The video module's entries, bound on first use: the module is opened by the first clip that
// plays. Missing, it fails that clip with the loader's message.
class VideoModule {
 public:
  explicit VideoModule(std::string name) : library_(std::move(name)) {}
  decltype(&rs_video_open) Open() { return library_.Entry(open_, "rs_video_open"); }
  decltype(&rs_video_size) Size() { return library_.Entry(size_, "rs_video_size"); }
  decltype(&rs_video_next) Next() { return library_.Entry(next_, "rs_video_next"); }
  decltype(&rs_video_close) Close() { return library_.Entry(close_, "rs_video_close"); }

 private:
  NativeLibrary library_;
  decltype(&rs_video_open) open_ = nullptr;
  decltype(&rs_video_size) size_ = nullptr;
  decltype(&rs_video_next) next_ = nullptr;
  decltype(&rs_video_close) close_ = nullptr;
};

// Decodes a video file's picture stream on a worker thread through the video module and
// converts each frame to RGB. A short queue keeps the worker only a few frames ahead.
class VideoDecoder {
 public:
  static constexpr size_t kQueueFrames = 6;

  // The module must outlive the decoder; one decoder uses it at a time.
  VideoDecoder(std::filesystem::path file, VideoModule& module);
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
  VideoModule& module_;
  std::mutex mutex_;
  std::condition_variable roomLeft_;
  std::deque<VideoFrame> queue_;
  bool stop_ = false;
  bool finished_ = false;
  std::string error_;
  std::thread worker_;
};

}  // namespace eng
