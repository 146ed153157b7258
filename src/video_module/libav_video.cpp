// The video decoding module: libavformat and libavcodec read a clip's picture stream and
// libswscale turns each picture into RGB. Loaded by the game only when a clip first plays.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cstdio>
#include <mutex>
#include <string>

#include "platform/video/video_module.h"

namespace {

// Bounds the caller's picture buffer: 4096 x 4096 x 3 bytes is about 50 million, which still fits
// an int.
constexpr int kMaxSide = 4096;

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

// A caller that wants no message passes null or a size of 0. A long message is cut to fit and
// still ends in a zero byte.
void Tell(char* error, int size, const std::string& why) {
  if (error && size > 0) std::snprintf(error, static_cast<std::size_t>(size), "%s", why.c_str());
}

}  // namespace

// Owns the libav objects it points to, except stream, which points into format and goes away with
// it.
struct RsVideoClip {
  std::string path;
  AVFormatContext* format = nullptr;
  AVCodecContext* decoder = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  SwsContext* scaler = nullptr;
  AVStream* stream = nullptr;
  int streamIndex = -1;
  int width = 0, height = 0;
  double timeBase = 0;
  double frameStep = 1.0 / 30;
  double lastSeconds = 0;
  bool flushed = false;

  // Also runs on a half-opened clip: each of these calls accepts a pointer that is still null.
  ~RsVideoClip() {
    sws_freeContext(scaler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    avformat_close_input(&format);
  }
};

extern "C" {

RsVideoClip* rs_video_open(const char* path, char* error, int errorSize) {
  // libav's own chatter would add lines of its own to the one the game logs for a bad file.
  static std::once_flag quiet;
  std::call_once(quiet, [] { av_log_set_level(AV_LOG_FATAL); });
  auto clip = new RsVideoClip;
  clip->path = path ? path : "";
  // The message is a finished string before the clip is deleted, so callers may build it from
  // clip->path.
  auto fail = [&](const std::string& why) {
    Tell(error, errorSize, why);
    delete clip;
    return nullptr;
  };
  // On failure libav frees the context and nulls the pointer, so the destructor has nothing left
  // to close.
  int status = avformat_open_input(&clip->format, clip->path.c_str(), nullptr, nullptr);
  if (status < 0) return fail("cannot open " + clip->path + ": " + AvError(status));
  if ((status = avformat_find_stream_info(clip->format, nullptr)) < 0)
    return fail("cannot read the streams of " + clip->path + ": " + AvError(status));
  const AVCodec* codec = nullptr;
  clip->streamIndex = av_find_best_stream(clip->format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  if (clip->streamIndex < 0 || !codec) return fail(clip->path + " has no picture stream that can be decoded");
  clip->stream = clip->format->streams[clip->streamIndex];
  clip->decoder = avcodec_alloc_context3(codec);
  if (!clip->decoder || avcodec_parameters_to_context(clip->decoder, clip->stream->codecpar) < 0 ||
      avcodec_open2(clip->decoder, codec, nullptr) < 0)
    return fail("cannot start the decoder for " + clip->path);
  clip->width = clip->decoder->width;
  clip->height = clip->decoder->height;
  if (clip->width <= 0 || clip->height <= 0 || clip->width > kMaxSide || clip->height > kMaxSide)
    return fail(clip->path + " has an unusable picture size");
  clip->packet = av_packet_alloc();
  clip->frame = av_frame_alloc();
  if (!clip->packet || !clip->frame) return fail("out of memory decoding " + clip->path);
  clip->timeBase = av_q2d(clip->stream->time_base);
  // An unknown rate has a numerator of 0 and keeps the 1/30 default; 25/1 gives a step of 0.04 s.
  if (clip->stream->avg_frame_rate.num > 0) clip->frameStep = 1.0 / av_q2d(clip->stream->avg_frame_rate);
  // One step before zero, so a first picture without a timestamp lands at 0.
  clip->lastSeconds = -clip->frameStep;
  return clip;
}

void rs_video_size(const RsVideoClip* clip, int* width, int* height) {
  *width = clip->width;
  *height = clip->height;
}

// Returns 1 with a picture written, 0 at the end and -1 on an error. The caller's rgb must hold
// width x height x 3 bytes, 691200 for 640 x 360. Each turn of the loop asks the decoder for a
// picture first and feeds it a packet only when it has none ready.
int rs_video_next(RsVideoClip* clip, unsigned char* rgb, double* seconds, char* error, int errorSize) {
  while (true) {
    int status = avcodec_receive_frame(clip->decoder, clip->frame);
    if (status >= 0) {
      AVFrame* frame = clip->frame;
      // The caller sized its buffer from rs_video_size, so a larger picture would be written past
      // its end.
      if (frame->width != clip->width || frame->height != clip->height) {
        av_frame_unref(frame);
        Tell(error, errorSize, clip->path + " changes its picture size mid-stream");
        return -1;
      }
      // Reuses the scaler while the parameters stay the same and replaces it when the pixel format
      // changes between pictures.
      clip->scaler = sws_getCachedContext(clip->scaler, clip->width, clip->height, static_cast<AVPixelFormat>(frame->format),
                                          clip->width, clip->height, AV_PIX_FMT_RGB24, SWS_BILINEAR, nullptr, nullptr, nullptr);
      if (!clip->scaler) {
        av_frame_unref(frame);
        Tell(error, errorSize, "cannot convert the pictures of " + clip->path);
        return -1;
      }
      const int64_t pts = frame->best_effort_timestamp;
      // Times count from the stream's own start: with a time base of 1/90000, pts 12000 and start
      // 9000 give 3000/90000, or 0.033 s.
      const int64_t start = clip->stream->start_time != AV_NOPTS_VALUE ? clip->stream->start_time : 0;
      *seconds = pts != AV_NOPTS_VALUE ? static_cast<double>(pts - start) * clip->timeBase : clip->lastSeconds + clip->frameStep;
      clip->lastSeconds = *seconds;
      uint8_t* planes[4] = {rgb, nullptr, nullptr, nullptr};
      // Rows are packed without padding, three bytes to a pixel.
      int strides[4] = {clip->width * 3, 0, 0, 0};
      sws_scale(clip->scaler, frame->data, frame->linesize, 0, clip->height, planes, strides);
      av_frame_unref(frame);
      return 1;
    }
    if (status == AVERROR_EOF) return 0;
    if (status != AVERROR(EAGAIN)) {
      Tell(error, errorSize, "a damaged picture in " + clip->path + ": " + AvError(status));
      return -1;
    }
    if (clip->flushed) return 0;
    // The decoder wants more: the next packet of the picture stream, or the end.
    status = av_read_frame(clip->format, clip->packet);
    if (status == AVERROR_EOF) {
      // A null packet starts draining: the decoder then hands out the pictures it held back for
      // reordering, and reports the end after the last one.
      avcodec_send_packet(clip->decoder, nullptr);
      clip->flushed = true;
      continue;
    }
    if (status < 0) {
      Tell(error, errorSize, "cannot read " + clip->path + ": " + AvError(status));
      return -1;
    }
    // Packets of other streams, such as sound, are dropped and count as sent.
    const bool ours = clip->packet->stream_index == clip->streamIndex;
    const int sent = ours ? avcodec_send_packet(clip->decoder, clip->packet) : 0;
    // Each packet read must be released before the next read; the decoder holds its own reference
    // to what it needs.
    av_packet_unref(clip->packet);
    if (sent < 0 && sent != AVERROR(EAGAIN)) {
      Tell(error, errorSize, "a damaged picture in " + clip->path + ": " + AvError(sent));
      return -1;
    }
  }
}

void rs_video_close(RsVideoClip* clip) { delete clip; }

}  // extern "C"
