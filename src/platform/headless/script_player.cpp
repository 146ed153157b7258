/*
 * Replays parsed steps as per-frame input. Each Poll begins the steps that are due: keys, text,
 * wheel and pause go straight to the scripted source, while pointer steps become queued actions,
 * since taps and drags reach into later frames. The actions due are then applied, and the scripted
 * source's own poll gives the frame's result.
 */
#include "platform/headless/script_player.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/object.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_frame.h"
#include "platform/world.h"

namespace eng {

ScriptPlayer::ScriptPlayer(InputScript script, InputSource* live, Locator locate)
    : script_(std::move(script)), live_(live), locate_(std::move(locate)) {}

// The smaller ratio wins and the spare room is split evenly: on a 2560x1080 screen k is 1 and the
// left margin 320, so canvas (0, 0) lands at (320, 0).
Vec2 ScriptPlayer::CanvasToScreen(Vec2 canvas) {
  const float width = static_cast<float>(Screen().width), height = static_cast<float>(Screen().height);
  const float k = std::min(width / 1920.0f, height / 1080.0f);
  return {(width - 1920.0f * k) * 0.5f + canvas.x * k, (height - 1080.0f * k) * 0.5f + canvas.y * k};
}

// Runs when the step begins, not when the script is loaded, so an object created during play can
// be named as long as it exists by that frame.
std::optional<Vec2> ScriptPlayer::Resolve(const ScriptStep& step, const ScriptPoint& point) {
  if (point.path.empty()) return CanvasToScreen(point.canvas);
  if (std::optional<Vec2> centre = locate_ ? locate_(point.path) : std::nullopt) return centre;
  LogError("input script line " + std::to_string(step.line) + ": no UI object at " + point.path + " at frame " +
           std::to_string(frame_) + "; the step is skipped");
  ++failures_;
  return std::nullopt;
}

// Later steps may fall among the moves of a drag already queued, so an action is inserted by
// frame, not appended.
void ScriptPlayer::Queue(long long frame, int line, Action::Kind kind, Vec2 at) {
  Action action{frame, line, kind, at};
  // Stable: actions of one frame keep the order they were queued in.
  auto it = std::upper_bound(queued_.begin(), queued_.end(), frame, [](long long f, const Action& a) { return f < a.frame; });
  queued_.insert(it, action);
}

void ScriptPlayer::Begin(const ScriptStep& step) {
  using Kind = ScriptStep::Kind;
  using Do = Action::Kind;
  switch (step.kind) {
    case Kind::Press:
    case Kind::Move:
    case Kind::Tap:
      // The parser sets `at` for these kinds and for drag, so it is read without a check.
      if (auto at = Resolve(step, *step.at)) {
        Queue(frame_, step.line, step.kind == Kind::Move ? Do::Move : Do::Press, *at);
        // The release waits one frame, so the pointer is held across a frame boundary.
        if (step.kind == Kind::Tap) Queue(frame_ + 1, step.line, Do::Release, *at);
      }
      return;
    case Kind::Release: {
      std::optional<Vec2> at;
      // If the named object is missing the whole step is dropped, and a held pointer stays down.
      if (step.at && !(at = Resolve(step, *step.at))) return;
      if (at) Queue(frame_, step.line, Do::Move, *at);
      Queue(frame_, step.line, Do::Release, {});
      return;
    }
    case Kind::Drag: {
      auto from = Resolve(step, *step.at);
      // The end is looked up only when the start was found, so a drag counts as one failure at
      // most.
      auto to = from ? Resolve(step, step.to) : std::nullopt;
      if (!from || !to) return;
      Queue(frame_, step.line, Do::Press, *from);
      for (long long k = 1; k <= step.frames; ++k) {
        // Runs from 1/frames to exactly 1: 15 frames over 150 pixels move 10 pixels each, and the
        // release follows in frame 16 after the press.
        const float t = static_cast<float>(k) / static_cast<float>(step.frames);
        Queue(frame_ + k, step.line, Do::Move, *from + (*to - *from) * t);
      }
      Queue(frame_ + step.frames + 1, step.line, Do::Release, {});
      return;
    }
    case Kind::Key:
      switch (step.key) {
        case ScriptKey::Back: scripted_.PressBack(); return;
        case ScriptKey::Enter: scripted_.Enter(); return;
        case ScriptKey::Backspace: scripted_.Backspace(); return;
        case ScriptKey::Edit: scripted_.Key(step.edit.key, step.edit.shift); return;
      }
      return;
    case Kind::Type: scripted_.Type(step.text); return;
    case Kind::Wheel: scripted_.Wheel(step.steps); return;
    case Kind::Pause: scripted_.SetApplicationPaused(true); return;
    case Kind::Resume: scripted_.SetApplicationPaused(false); return;
  }
}

RawInput ScriptPlayer::Poll() {
  if (live_) live_->Poll();
  while (next_ < script_.steps.size() && script_.steps[next_].frame <= frame_) Begin(script_.steps[next_++]);
  // Drained after the due steps have begun, so what they queue for this frame is applied in this
  // same poll.
  while (!queued_.empty() && queued_.front().frame <= frame_) {
    const Action action = queued_.front();
    queued_.pop_front();
    switch (action.kind) {
      case Action::Kind::Press: scripted_.Press(action.at); break;
      case Action::Kind::Move: scripted_.MoveTo(action.at); break;
      case Action::Kind::Release:
        // Another step may have released the pointer already, for example in the middle of a drag;
        // a second release would report a false edge.
        if (scripted_.held()) scripted_.Release();
        break;
    }
  }
  ++frame_;
  return scripted_.Poll();
}

ScriptPlayer::Locator UiObjectLocator(World& world) {
  // The world is captured by reference and must outlive the locator.
  return [&world](std::string_view path) -> std::optional<Vec2> {
    GameObject* object = world.FindPath(path);
    if (!object) return std::nullopt;
    std::optional<UiBox> box = ScreenRectOf(*object);
    if (!box) return std::nullopt;
    return box->Center();
  };
}

}  // namespace eng
