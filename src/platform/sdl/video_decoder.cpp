#include "platform/sdl/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <memory>
#include <mutex>

namespace eng {
namespace {

constexpr int kMaxSide = 4096;

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

struct FormatCloser {
  void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct CodecCloser {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFreer {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFreer {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct ScalerFreer {
  void operator()(SwsContext* s) const { sws_freeContext(s); }
};

}  // namespace

VideoDecoder::VideoDecoder(std::filesystem::path file) : file_(std::move(file)) {
  // libav's own chatter would add lines of its own to the one we log for a bad file.
  static std::once_flag quiet;
  std::call_once(quiet, [] { av_log_set_level(AV_LOG_FATAL); });
  worker_ = std::thread([this] { Run(); });
}

VideoDecoder::~VideoDecoder() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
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
  AVFormatContext* rawFormat = nullptr;
  int status = avformat_open_input(&rawFormat, file_.c_str(), nullptr, nullptr);
  if (status < 0) {
    Fail("cannot open " + file_.string() + ": " + AvError(status));
    return done();
  }
  std::unique_ptr<AVFormatContext, FormatCloser> format(rawFormat);
  if ((status = avformat_find_stream_info(format.get(), nullptr)) < 0) {
    Fail("cannot read the streams of " + file_.string() + ": " + AvError(status));
    return done();
  }
  const AVCodec* codec = nullptr;
  int streamIndex = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  if (streamIndex < 0 || !codec) {
    Fail(file_.string() + " has no picture stream that can be decoded");
    return done();
  }
  AVStream* stream = format->streams[streamIndex];
  std::unique_ptr<AVCodecContext, CodecCloser> decoder(avcodec_alloc_context3(codec));
  if (!decoder || avcodec_parameters_to_context(decoder.get(), stream->codecpar) < 0 ||
      (status = avcodec_open2(decoder.get(), codec, nullptr)) < 0) {
    Fail("cannot start the decoder for " + file_.string());
    return done();
  }
  const int width = decoder->width, height = decoder->height;
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    Fail(file_.string() + " has an unusable picture size");
    return done();
  }
  std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
  std::unique_ptr<AVFrame, FrameFreer> frame(av_frame_alloc());
  std::unique_ptr<SwsContext, ScalerFreer> scaler;
  const double timeBase = av_q2d(stream->time_base);
  const double frameStep = stream->avg_frame_rate.num > 0 ? 1.0 / av_q2d(stream->avg_frame_rate) : 1.0 / 30;
  double lastSeconds = -frameStep;

  // Receives every frame the decoder has ready; false when told to stop or on a bad frame.
  auto drain = [&]() -> bool {
    while ((status = avcodec_receive_frame(decoder.get(), frame.get())) >= 0) {
      if (frame->width != width || frame->height != height) {
        Fail(file_.string() + " changes its picture size mid-stream");
        return false;
      }
      scaler.reset(sws_getCachedContext(scaler.release(), width, height, static_cast<AVPixelFormat>(frame->format),
                                        width, height, AV_PIX_FMT_RGB24, SWS_BILINEAR, nullptr, nullptr, nullptr));
      if (!scaler) {
        Fail("cannot convert the pictures of " + file_.string());
        return false;
      }
      VideoFrame out;
      int64_t pts = frame->best_effort_timestamp;
      out.seconds = pts != AV_NOPTS_VALUE ? static_cast<double>(pts - (stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0)) * timeBase
                                          : lastSeconds + frameStep;
      lastSeconds = out.seconds;
      out.image.width = width;
      out.image.height = height;
      out.image.rgb.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
      uint8_t* planes[4] = {out.image.rgb.data(), nullptr, nullptr, nullptr};
      int strides[4] = {width * 3, 0, 0, 0};
      sws_scale(scaler.get(), frame->data, frame->linesize, 0, height, planes, strides);
      av_frame_unref(frame.get());
      if (!Push(std::move(out))) return false;
    }
    return status == AVERROR(EAGAIN) || status == AVERROR_EOF;
  };

  while ((status = av_read_frame(format.get(), packet.get())) >= 0) {
    bool ours = packet->stream_index == streamIndex;
    int sent = ours ? avcodec_send_packet(decoder.get(), packet.get()) : 0;
    av_packet_unref(packet.get());
    if (sent < 0 && sent != AVERROR(EAGAIN)) {
      Fail("a damaged picture in " + file_.string() + ": " + AvError(sent));
      return done();
    }
    if (ours && !drain()) return done();
  }
  if (status != AVERROR_EOF) {
    Fail("cannot read " + file_.string() + ": " + AvError(status));
    return done();
  }
  avcodec_send_packet(decoder.get(), nullptr);
  drain();
  done();
}

}  // namespace eng
