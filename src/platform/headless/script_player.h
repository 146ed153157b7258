#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/headless/input_script.h"
#include "platform/headless/scripted_input.h"

namespace eng {

class World;

// Plays an input script as the input of a run, one poll per frame (the first poll is frame 0).
// While it plays, the live source is still polled, so a window keeps its events and can be
// closed, but its pointer and keys are ignored: the replay is the same every time.
class ScriptPlayer : public InputSource {
 public:
  // The screen-pixel centre of a UI object by path; nullopt when there is none.
  using Locator = std::function<std::optional<Vec2>(std::string_view path)>;

  ScriptPlayer(InputScript script, InputSource* live, Locator locate);

  RawInput Poll() override;

  // Steps that could not be done (a named object that was missing), each logged once.
  int failures() const { return failures_; }
  // Steps not yet begun.
  size_t pendingSteps() const { return script_.steps.size() - next_; }

  // A canvas point on the current screen: the 1920x1080 canvas fitted and centred, as the UI's
  // root canvases are.
  static Vec2 CanvasToScreen(Vec2 canvas);

 private:
  struct Action {
    long long frame;
    int line;
    enum class Kind { Press, Move, Release } kind;
    Vec2 at;
  };

  std::optional<Vec2> Resolve(const ScriptStep& step, const ScriptPoint& point);
  void Begin(const ScriptStep& step);
  void Queue(long long frame, int line, Action::Kind kind, Vec2 at);

  InputScript script_;
  InputSource* live_;
  Locator locate_;
  size_t next_ = 0;
  long long frame_ = 0;
  std::deque<Action> queued_;  // in frame order
  ScriptedInput scripted_;
  int failures_ = 0;
};

// The screen centre of a UI object of the world by path ("Canvas/PanelGame/Pause").
ScriptPlayer::Locator UiObjectLocator(World& world);

}  // namespace eng
