#include "app/headless_backend.h"

#include "platform/audio/offline_render.h"

namespace app {
namespace {

constexpr double kOutputLatency = 0.05;  // the same as the window's, so stamps map alike

}  // namespace

HeadlessBackend::HeadlessBackend() : mixer_(eng::kDefaultSampleRate, kOutputLatency) {}

void HeadlessBackend::EndFrame(const FrameEnd& frame) {
  // The stream keeps pace with game time, as the sound card would.
  eng::RenderUntilGameTime(mixer_, frame.gameTime);
}

std::unique_ptr<AppBackend> MakeHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace app
