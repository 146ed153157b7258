#include "app/sdl_backend.h"

#include <SDL.h>

#include <algorithm>

#include "platform/audio/offline_render.h"
#include "platform/audio/sound_timing.h"
#include "platform/log.h"
#include "platform/render/screen.h"
#include "platform/sdl/sdl_clipboard.h"
#include "platform/services.h"
#include "platform/url_opener.h"

namespace app {
namespace {

constexpr double kFramePeriod = 1.0 / 60;
// A stall (a dragged window, a debugger) must not make the game jump.
constexpr double kLongestFrame = 0.1;

}  // namespace

SdlBackend::SdlBackend(eng::AppIdentity identity, eng::WindowOptions window)
    : identity_(std::move(identity)),
      windowOptions_(std::move(window)),
      mixer_(eng::SdlAudioDevice::kSampleRate, 0, eng::SdlAudioDevice::kChannels),
      audio_(mixer_) {
  // Until a device says otherwise (and when there is none), the buffer asked for.
  const eng::SoundTiming timing = eng::TimingFor(
      kFramePeriod, double{eng::SdlAudioDevice::kRequestedBufferFrames} / eng::SdlAudioDevice::kSampleRate);
  mixer_.SetTiming(timing.leadSeconds, timing.momentLagSeconds);
}

SdlBackend::~SdlBackend() {
  audio_.Close();
  if (video_) eng::SetVideoService(nullptr);
  video_.reset();
  renderer_.reset();
}

bool SdlBackend::Open() {
  if (!window_.Open(identity_, windowOptions_)) return false;
  renderer_ = std::make_unique<eng::SdlRenderer>(window_.renderer());
  video_ = std::make_unique<eng::SdlVideoService>(*renderer_);
  eng::SetVideoService(video_.get());
  // Without a sound device the game plays on silently; the mix is rendered and thrown away.
  // The device starts at the end of the first frame, tied to it, so the start scene's long
  // first frame does not leave its sounds behind the stream.
  if (!audio_.Open(0, kFramePeriod)) eng::LogWarning("audio: " + audio_.problem() + "; playing silently");
  lastCounter_ = SDL_GetPerformanceCounter();
  return true;
}

double SdlBackend::BeginFrame() {
  window_.UpdateScreenInfo();
  const eng::ScreenInfo& screen = eng::Screen();
  input_.SetOutputSize(screen.width, screen.height, window_.PixelsPerPoint());
  std::uint64_t now = SDL_GetPerformanceCounter();
  double elapsed = static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
  lastCounter_ = now;
  lastFrameSeconds_ = elapsed;
  return std::clamp(elapsed, 0.0, kLongestFrame);
}

void SdlBackend::EndFrame(const FrameEnd& frame) {
  if (frame.fullscreenToggle) window_.ToggleFullscreen();
  double spent = static_cast<double>(SDL_GetPerformanceCounter() - lastCounter_) /
                 static_cast<double>(SDL_GetPerformanceFrequency());
  if (audio_.isOpen()) {
    audio_.KeepInStep(frame.gameTime, spent, lastFrameSeconds_);
    if (!audioRunning_) audio_.Resume();
    audioRunning_ = true;
  } else {
    eng::RenderUntilGameTime(mixer_, frame.gameTime);
  }
  // Vsync paces the loop where the display offers it; elsewhere (a virtual display) the loop
  // waits out the rest of the frame itself.
  if (spent < kFramePeriod) SDL_Delay(static_cast<Uint32>((kFramePeriod - spent) * 1000));
}

void SdlBackend::InstallDeviceServices(eng::Services& services) {
  services.clipboard = std::make_shared<eng::SdlClipboard>();
  services.urls = std::make_shared<eng::SystemUrlOpener>();
}

std::unique_ptr<AppBackend> MakeSdlBackend(const eng::AppIdentity& identity, const eng::WindowOptions& window) {
  return std::make_unique<SdlBackend>(identity, window);
}

}  // namespace app
