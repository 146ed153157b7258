#include "platform/sdl/sdl_audio_device.h"

#include <SDL.h>

#include <cmath>
#include <string>

#include "platform/log.h"

namespace eng {

SdlAudioDevice::SdlAudioDevice(Mixer& mixer) : mixer_(mixer) {}

SdlAudioDevice::~SdlAudioDevice() {
  Close();
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Callback(void* self, std::uint8_t* stream, int bytes) {
  auto* device = static_cast<SdlAudioDevice*>(self);
  int frames = bytes / static_cast<int>(sizeof(float) * kChannels);
  device->mixer_.Render(reinterpret_cast<float*>(stream), frames);
}

bool SdlAudioDevice::Open(double gameTime) {
  if (device_) return true;
  if (mixer_.SampleRate() != kSampleRate || mixer_.Channels() != kChannels) {
    LogError("audio: the mixer must run at 48 kHz in stereo for the device");
    return false;
  }
  if (!audioStarted_) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      LogError(std::string("audio: SDL audio could not start: ") + SDL_GetError());
      return false;
    }
    audioStarted_ = true;
  }
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = kChannels;
  want.samples = kBufferFrames;
  want.callback = &SdlAudioDevice::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts if the card wants something else, so the mixer always
  // sees its own rate and the stream's sample count stays the game's clock.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!device_) {
    LogError(std::string("audio: cannot open the sound device: ") + SDL_GetError());
    return false;
  }
  anchorTime_ = gameTime;
  anchorSample_ = mixer_.StreamPosition();
  mixer_.SetTimeAnchor(anchorTime_, anchorSample_);
  const char* driver = SDL_GetCurrentAudioDriver();
  LogInfo(std::string("audio: ") + (driver ? driver : "unknown") + " device, " + std::to_string(have.freq) + " Hz, " +
          std::to_string(have.samples) + "-frame buffers");
  return true;
}

void SdlAudioDevice::Resume() {
  if (device_) SDL_PauseAudioDevice(device_, 0);
}

void SdlAudioDevice::Close() {
  if (!device_) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
}

bool SdlAudioDevice::KeepInStep(double gameTime, double toleranceSeconds) {
  if (!device_) return false;
  std::int64_t stream = mixer_.StreamPosition();
  double expected = static_cast<double>(anchorSample_) + (gameTime - anchorTime_) * kSampleRate;
  if (std::fabs(expected - static_cast<double>(stream)) <= toleranceSeconds * kSampleRate) return false;
  anchorTime_ = gameTime;
  anchorSample_ = stream;
  mixer_.SetTimeAnchor(anchorTime_, anchorSample_);
  return true;
}

}  // namespace eng
