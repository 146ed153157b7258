#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <string>

#include "platform/audio/mixer.h"

namespace eng {

// The sound card, fed by SDL's audio thread through the engine's mixer: 48 kHz float stereo,
// 256-frame buffers asked for (the device may choose another size; the largest it ever asks the
// callback to fill is what the timing counts). The callback only renders: no lock, no
// allocation, no system call.
// Game time is tied to the stream: once a frame the device compares where the stream is with
// where game time says it should be, slips the tie by the drift when the two part (a device
// clock a little fast or slow, a stalled frame, a paused game) and keeps the mixer's lead at one
// frame and one buffer.
class SdlAudioDevice {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr int kRequestedBufferFrames = 256;
  static constexpr int kChannels = 2;

  // The mixer must run at kSampleRate with kChannels and outlive the device.
  explicit SdlAudioDevice(Mixer& mixer);
  ~SdlAudioDevice();
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // Opens the default device paused, ties `gameTime` to the stream's next sample and sets the
  // mixer's timing for frames of `framePeriod`. False when SDL audio or the device cannot be
  // had, or the mixer does not fit the device; problem() says why and the caller decides what
  // to tell the player.
  bool Open(double gameTime, double framePeriod);
  const std::string& problem() const { return problem_; }
  void Resume();
  // Stops the callback for good; the mixer's stream position is final afterwards.
  void Close();
  bool isOpen() const { return device_ != 0; }
  // The device's buffer: what SDL reported, or the largest block the callback was asked for.
  int BufferFrames() const;

  // Once a frame, at its end: `gameTime` is the frame's time, `secondsIntoFrame` the real time
  // since the frame began and `frameSeconds` the real length of the last frame. True when the
  // tie to the stream moved.
  bool KeepInStep(double gameTime, double secondsIntoFrame, double frameSeconds);

 private:
  static void Callback(void* self, std::uint8_t* stream, int bytes);
  void Retime();

  // Frames between checks of the drift: the stream moves in whole buffers, so the smallest
  // offset seen over these frames is the true one.
  static constexpr std::size_t kDriftWindow = 32;

  Mixer& mixer_;
  std::uint32_t device_ = 0;
  bool audioStarted_ = false;
  std::string problem_;
  int reportedBuffer_ = kRequestedBufferFrames;
  std::atomic<int> largestBlock_{0};
  double framePeriod_ = 1.0 / 60;
  int timedBuffer_ = 0;
  double anchorTime_ = 0;
  std::int64_t anchorSample_ = 0;
  std::array<std::int64_t, kDriftWindow> drifts_{};
  std::size_t driftCount_ = 0;
  std::array<double, kDriftWindow> frames_{};
  std::size_t frameCount_ = 0;
};

}  // namespace eng
