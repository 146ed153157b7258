#include "app/headless_backend.h"

#include "platform/audio/offline_render.h"
#include "platform/audio/sound_timing.h"

namespace app {
namespace {

// The window's timing at its own pace, so stamps map alike.
constexpr int kDeviceBufferFrames = 256;

}  // namespace

HeadlessBackend::HeadlessBackend() : mixer_(eng::kDefaultSampleRate, 0) {
  const eng::SoundTiming timing = eng::TimingFor(kFrameSeconds, double{kDeviceBufferFrames} / eng::kDefaultSampleRate);
  mixer_.SetTiming(timing.leadSeconds, timing.momentLagSeconds);
}

void HeadlessBackend::EndFrame(const FrameEnd& frame) {
  // The stream keeps pace with game time, as the sound card would.
  eng::RenderUntilGameTime(mixer_, frame.gameTime);
}

std::unique_ptr<AppBackend> MakeHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace app
