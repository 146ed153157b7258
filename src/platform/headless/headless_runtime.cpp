/*
 * Drives a world without a window, one fixed-length frame at a time, and mixes the sound after
 * each frame. The pointer helpers only leave input in the scripted source, which the next frame's
 * poll picks up. Taps, drags and UI clicks therefore step frames themselves, while PressAt and
 * ReleaseAt leave the stepping to the caller.
 */
#include "platform/headless/headless_runtime.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/sound_timing.h"
#include "platform/engine_systems.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_frame.h"

namespace eng {
namespace {

constexpr int kDeviceBufferFrames = 256;

}  // namespace

HeadlessRuntime::HeadlessRuntime() : HeadlessRuntime(Options{}) {}

HeadlessRuntime::HeadlessRuntime(Options options)
    : options_(options), mixer_(kDefaultSampleRate, 0), world_(std::make_unique<World>()) {
  const SoundTiming timing = TimingFor(options_.dt, double{kDeviceBufferFrames} / kDefaultSampleRate);
  mixer_.SetTiming(timing.leadSeconds, timing.momentLagSeconds);
  Screen() = ScreenInfo{options_.width, options_.height, 1};
  // The world gets pointers to members declared before world_, so they are destroyed after it.
  // Keep that order in the class.
  InstallEngineSystems(*world_, &input_, &renderer_, &mixer_);
  audio_.sampleRate = mixer_.SampleRate();
  audio_.channels = mixer_.Channels();
}

HeadlessRuntime::~HeadlessRuntime() = default;

void HeadlessRuntime::RenderAudio() {
  // Up to the frame's own time: every later stamp, a moment heard one frame after it began
  // included, falls after it.
  RenderedAudio chunk = RenderUntilGameTime(mixer_, world_->time().time);
  if (options_.keepAudio) {
    // Taken again while nothing is kept yet, so an empty first chunk does not fix the start.
    if (audio_.interleaved.empty()) audio_.firstSample = chunk.firstSample;
    audio_.interleaved.insert(audio_.interleaved.end(), chunk.interleaved.begin(), chunk.interleaved.end());
  }
  for (auto& onset : mixer_.TakeOnsets()) onsets_.push_back(std::move(onset));
}

void HeadlessRuntime::RunWorldFrame() { world_->RunFrame(options_.dt); }

void HeadlessRuntime::StepFrames(int count) {
  for (int i = 0; i < count; ++i) {
    RunWorldFrame();
    RenderAudio();
  }
}

void HeadlessRuntime::AdvanceSeconds(double seconds) {
  // The slack absorbs rounding in the summed frame times: at 1/60, one second takes 60 frames even
  // if the sum lands a hair below 1.
  double end = world_->time().time + seconds - 1e-9;
  while (world_->time().time < end) StepFrames(1);
}

bool HeadlessRuntime::StepUntil(const std::function<bool()>& predicate, double maxSeconds) {
  double end = world_->time().time + maxSeconds;
  // The predicate is tested before the clock, so the last frame's result still counts, and one
  // that already holds steps no frame.
  while (!predicate()) {
    if (world_->time().time >= end) return false;
    StepFrames(1);
  }
  return true;
}

Vec2 HeadlessRuntime::ScreenOf(Vec3 worldPoint) const {
  Camera* camera = Camera::Main();
  return camera ? camera->WorldToScreen(worldPoint) : Vec2{worldPoint.x, worldPoint.y};
}

void HeadlessRuntime::PressAt(Vec3 worldPoint) { input_.Press(ScreenOf(worldPoint)); }

void HeadlessRuntime::ReleaseAt(Vec3 worldPoint) {
  // Release takes no position, so the pointer is moved there first.
  input_.MoveTo(ScreenOf(worldPoint));
  input_.Release();
}

void HeadlessRuntime::TapAt(Vec3 worldPoint) {
  PressAt(worldPoint);
  StepFrames(1);
  ReleaseAt(worldPoint);
  StepFrames(1);
}

void HeadlessRuntime::DragFromTo(Vec3 from, Vec3 to, float step) {
  // Rounded up so no move exceeds `step`: a distance of 1.1 at 0.25 gives 5 moves of 0.22. At
  // least one move is made even when both points coincide. `step` must be above zero.
  const int steps = std::max(1, static_cast<int>(std::ceil(Distance(from, to) / step)));
  PressAt(from);
  StepFrames(1);
  for (int k = 1; k <= steps; ++k) {
    input_.MoveTo(ScreenOf(from + (to - from) * (static_cast<float>(k) / static_cast<float>(steps))));
    StepFrames(1);
  }
  ReleaseAt(to);
  StepFrames(1);
}

bool HeadlessRuntime::ClickUi(std::string_view path) {
  GameObject* target = world_->FindPath(path);
  if (!target) return false;
  auto box = ScreenRectOf(*target);
  if (!box) return false;
  // The centre is found once, so the release lands where the press did even if the element moves
  // in between.
  input_.Press(box->Center());
  StepFrames(1);
  input_.Release();
  StepFrames(1);
  return true;
}

}  // namespace eng
