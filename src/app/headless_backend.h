#pragma once
#include "app/app_backend.h"
#include "platform/audio/mixer.h"
#include "platform/input/input.h"
#include "platform/render/software_renderer.h"

namespace app {

// No window and no devices: fixed 1/60 s frames, the software rasteriser, and a mixer whose
// stream is rendered offline frame by frame, so sound timing matches a live run.
class HeadlessBackend : public AppBackend {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  HeadlessBackend();

  bool Open() override { return true; }
  eng::InputSource& input() override { return input_; }
  eng::RenderBackend& renderer() override { return renderer_; }
  eng::Mixer& mixer() override { return mixer_; }
  double BeginFrame() override { return kFrameSeconds; }
  void EndFrame(const FrameEnd& frame) override;
  bool quitRequested() const override { return false; }

 private:
  // Nobody touches a headless run unless a test scripts it.
  class NoInput : public eng::InputSource {
   public:
    eng::RawInput Poll() override { return {}; }
  };

  NoInput input_;
  eng::SoftwareRenderer renderer_;
  eng::Mixer mixer_;
};

}  // namespace app
