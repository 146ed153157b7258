/*
 * Connects the app's frame loop to an SDL window, renderer, input and sound device. Open must
 * succeed before renderer() or sdlRenderer() is called, because it creates the object they
 * dereference.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "app/app_backend.h"
#include "platform/audio/mixer.h"
#include "platform/sdl/sdl_audio_device.h"
#include "platform/sdl/sdl_input_source.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_video_service.h"
#include "platform/sdl/sdl_window.h"

namespace app {

// The desktop: an SDL window, its renderer, the mouse and keyboard, the sound card.
class SdlBackend : public AppBackend {
 public:
  SdlBackend(eng::AppIdentity identity, eng::WindowOptions window);
  ~SdlBackend() override;

  bool Open() override;
  eng::InputSource& input() override { return input_; }
  eng::RenderBackend& renderer() override { return *renderer_; }
  eng::Mixer& mixer() override { return mixer_; }
  double BeginFrame() override;
  void EndFrame(const FrameEnd& frame) override;
  bool quitRequested() const override { return input_.quitRequested(); }
  void InstallDeviceServices(eng::Services& services) override;

  eng::SdlRenderer& sdlRenderer() { return *renderer_; }

 private:
  eng::AppIdentity identity_;
  eng::WindowOptions windowOptions_;
  eng::SdlWindow window_;
  std::unique_ptr<eng::SdlRenderer> renderer_;
  std::unique_ptr<eng::SdlVideoService> video_;
  eng::SdlInputSource input_;
  // Declared before audio_, which is constructed from it; members are destroyed in reverse, so the
  // mixer also outlives the device.
  eng::Mixer mixer_;
  eng::SdlAudioDevice audio_;
  std::uint64_t lastCounter_ = 0;
  // The measured frame length before BeginFrame caps it at 0.1 s; EndFrame passes it to
  // KeepInStep.
  double lastFrameSeconds_ = 0;
  bool audioRunning_ = false;
};

}  // namespace app
