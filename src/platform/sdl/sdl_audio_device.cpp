#include "platform/sdl/sdl_audio_device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/sound_timing.h"
#include "platform/log.h"

namespace eng {
namespace {

// A drift this large is a stall or a pause: the tie moves at once.
constexpr double kJumpSeconds = 0.02;
// A steady drift is let build up to this before the tie slips (rarely: clocks differ by ppm).
constexpr double kSlipSeconds = 0.001;
// Frames longer than this are stalls, not the display's pace.
constexpr double kLongestPacedFrame = 0.1;

}  // namespace

SdlAudioDevice::SdlAudioDevice(Mixer& mixer) : mixer_(mixer) {}

SdlAudioDevice::~SdlAudioDevice() {
  Close();
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Callback(void* self, std::uint8_t* stream, int bytes) {
  auto* device = static_cast<SdlAudioDevice*>(self);
  const int frames = bytes / static_cast<int>(sizeof(float) * kChannels);
  if (frames > device->largestBlock_.load(std::memory_order_relaxed))
    device->largestBlock_.store(frames, std::memory_order_relaxed);
  device->mixer_.Render(reinterpret_cast<float*>(stream), frames);
}

int SdlAudioDevice::BufferFrames() const {
  return std::max(reportedBuffer_, largestBlock_.load(std::memory_order_relaxed));
}

void SdlAudioDevice::Retime() {
  timedBuffer_ = BufferFrames();
  const SoundTiming timing = TimingFor(framePeriod_, static_cast<double>(timedBuffer_) / kSampleRate);
  mixer_.SetTiming(timing.leadSeconds, timing.momentLagSeconds);
}

bool SdlAudioDevice::Open(double gameTime, double framePeriod) {
  if (device_) return true;
  if (mixer_.SampleRate() != kSampleRate || mixer_.Channels() != kChannels) {
    problem_ = "the mixer must run at 48 kHz in stereo for the device";
    return false;
  }
  if (!audioStarted_) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      problem_ = std::string("SDL audio could not start: ") + SDL_GetError();
      return false;
    }
    audioStarted_ = true;
  }
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = kChannels;
  want.samples = kRequestedBufferFrames;
  want.callback = &SdlAudioDevice::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // The buffer may be the device's own size, so the lead counts what the device really does.
  // The rate and format may not change: SDL converts, so the mixer always sees its own rate and
  // the stream's sample count stays the game's clock.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  if (!device_) {
    problem_ = std::string("cannot open the sound device: ") + SDL_GetError();
    return false;
  }
  problem_.clear();
  reportedBuffer_ = have.samples > 0 ? have.samples : kRequestedBufferFrames;
  framePeriod_ = framePeriod;
  Retime();
  anchorTime_ = gameTime;
  anchorSample_ = mixer_.StreamPosition();
  mixer_.SetTimeAnchor(anchorTime_, anchorSample_);
  const char* driver = SDL_GetCurrentAudioDriver();
  LogInfo(std::string("audio: ") + (driver ? driver : "unknown") + " device, " + std::to_string(have.freq) + " Hz, " +
          std::to_string(have.samples) + "-frame buffers, sounds heard " +
          std::to_string(std::lround(mixer_.LeadSeconds() * 1000)) + " ms after their stamp");
  return true;
}

void SdlAudioDevice::Resume() {
  if (device_) SDL_PauseAudioDevice(device_, 0);
}

void SdlAudioDevice::Close() {
  if (!device_) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  // Each one was heard later than its stamp asked: its frame handed it over too late.
  if (const std::int64_t late = mixer_.LateStarts(); late > 0)
    LogWarning("audio: " + std::to_string(late) + " sounds started late");
}

bool SdlAudioDevice::KeepInStep(double gameTime, double secondsIntoFrame, double frameSeconds) {
  if (!device_) return false;
  if (frameSeconds > 0 && frameSeconds < kLongestPacedFrame) frames_[frameCount_++ % kDriftWindow] = frameSeconds;
  // How far the stream runs ahead of game time, beyond the buffer it renders ahead.
  const std::int64_t stream = mixer_.StreamPosition();
  const double expected = static_cast<double>(anchorSample_) + (gameTime - anchorTime_ + secondsIntoFrame) * kSampleRate;
  const auto drift = static_cast<std::int64_t>(std::llround(static_cast<double>(stream) - expected));
  bool moved = false;
  if (static_cast<double>(std::abs(drift)) > kJumpSeconds * kSampleRate) {
    anchorTime_ = gameTime;
    anchorSample_ = stream - std::llround(secondsIntoFrame * kSampleRate);
    driftCount_ = 0;
    moved = true;
  } else {
    drifts_[driftCount_++] = drift;
    if (driftCount_ == kDriftWindow) {
      const std::int64_t offset = *std::min_element(drifts_.begin(), drifts_.end());
      driftCount_ = 0;
      if (static_cast<double>(std::abs(offset)) > kSlipSeconds * kSampleRate) {
        anchorSample_ += offset;
        moved = true;
      }
    }
  }
  if (moved) mixer_.SetTimeAnchor(anchorTime_, anchorSample_);
  // The frame period follows the pace of the loop: all but the slowest few of the recent frames
  // (the 28th of 32) fit in it. A rare slow frame may start a sound late (counted by the mixer)
  // rather than delay every sound.
  if (frameCount_ >= kDriftWindow) {
    std::array<double, kDriftWindow> sorted = frames_;
    constexpr std::size_t kPaced = kDriftWindow * 7 / 8 - 1;
    std::nth_element(sorted.begin(), sorted.begin() + kPaced, sorted.end());
    const double typical = sorted[kPaced];
    if (std::fabs(typical - framePeriod_) > 0.001) {
      framePeriod_ = typical;
      Retime();
    }
  }
  if (BufferFrames() != timedBuffer_) Retime();
  return moved;
}

}  // namespace eng
