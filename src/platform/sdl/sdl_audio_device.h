#pragma once
#include <cstdint>

#include "platform/audio/mixer.h"

namespace eng {

// The sound card, fed by SDL's audio thread through the engine's mixer: 48 kHz float stereo in
// 256-frame buffers. Game time is tied to the stream when the device opens and again whenever
// the two drift apart (a stalled frame, a paused game), so stamped sounds keep their spacing.
class SdlAudioDevice {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr int kBufferFrames = 256;
  static constexpr int kChannels = 2;

  // The mixer must run at kSampleRate with kChannels and outlive the device.
  explicit SdlAudioDevice(Mixer& mixer);
  ~SdlAudioDevice();
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // Opens the default device paused and ties `gameTime` to the stream's next sample. False
  // (logged) when SDL audio or the device cannot be had, or the device will not take the
  // format.
  bool Open(double gameTime);
  void Resume();
  // Stops the callback for good; the mixer's stream position is final afterwards.
  void Close();
  bool isOpen() const { return device_ != 0; }

  // Once a frame: re-ties game time to the stream when they have drifted further apart than
  // `toleranceSeconds`. True when it did.
  bool KeepInStep(double gameTime, double toleranceSeconds = 0.03);

 private:
  static void Callback(void* self, std::uint8_t* stream, int bytes);

  Mixer& mixer_;
  std::uint32_t device_ = 0;
  bool audioStarted_ = false;
  double anchorTime_ = 0;
  std::int64_t anchorSample_ = 0;
};

}  // namespace eng
