#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/audio/offline_render.h"
#include "platform/headless/scripted_input.h"
#include "platform/render/software_renderer.h"
#include "platform/world.h"

namespace eng {

// The headless backend: the same world and frame order as the window, with a fixed frame
// time, scripted input, the software rasteriser and an offline mix rendered after every frame,
// timed as the window's at the same frame rate with the device's usual 256-frame buffers.
// Tests and tools drive the game through it.
class HeadlessRuntime {
 public:
  struct Options {
    double dt = 1.0 / 60;
    int width = 1920;
    int height = 1080;
    bool keepAudio = false;  // keep the rendered samples, not only the onset report
  };

  HeadlessRuntime();
  explicit HeadlessRuntime(Options options);
  ~HeadlessRuntime();

  World& world() { return *world_; }
  ScriptedInput& input() { return input_; }
  SoftwareRenderer& renderer() { return renderer_; }
  Mixer& mixer() { return mixer_; }
  double dt() const { return options_.dt; }

  void StepFrames(int count = 1);
  // A frame's two halves, which StepFrames runs in turn; apart only to time them apart: the
  // world's frame, then the offline mix up to its time (the audio thread's work in the window).
  void RunWorldFrame();
  void RenderAudio();
  // Frames until game time has advanced by at least `seconds`.
  void AdvanceSeconds(double seconds);
  // Steps until the predicate holds, at most `maxSeconds` of game time; false on time-out.
  bool StepUntil(const std::function<bool()>& predicate, double maxSeconds);

  // The pointer at a world point, converted through the main camera.
  Vec2 ScreenOf(Vec3 worldPoint) const;
  void PressAt(Vec3 worldPoint);
  void ReleaseAt(Vec3 worldPoint);
  // Press, one frame, release, one frame.
  void TapAt(Vec3 worldPoint);
  // The pointer moves this far in world units per frame of a drag: slow enough for a dragged
  // object to follow it over every collider on the way.
  static constexpr float kDragStep = 0.25f;
  // Press at `from`, one frame; then one frame per step of at most `step` towards `to`; release
  // at `to`, one frame.
  void DragFromTo(Vec3 from, Vec3 to, float step = kDragStep);
  // Presses and releases at the centre of a UI element found by path; false when it is absent
  // or has no screen rect.
  bool ClickUi(std::string_view path);

  // Every onset the mixer has reported so far, in order.
  const std::vector<Onset>& onsets() const { return onsets_; }
  const RenderedAudio& audio() const { return audio_; }

 private:
  Options options_;
  ScriptedInput input_;
  SoftwareRenderer renderer_;
  Mixer mixer_;
  std::unique_ptr<World> world_;
  std::vector<Onset> onsets_;
  RenderedAudio audio_;
};

}  // namespace eng
