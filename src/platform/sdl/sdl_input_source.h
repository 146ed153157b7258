#pragma once
#include <vector>

#include "platform/input/input.h"

union SDL_Event;

namespace eng {

// Turns SDL events into the engine's raw input: the left mouse button, or else the first touch,
// is the primary pointer; every touch is reported with its phase; Escape and the Android back
// key are the back key; F11 asks for fullscreen; typed text, backspace, enter, the arrows,
// Home, End, Delete and Ctrl (or Cmd) with A, C, X, V feed text fields; the wheel scrolls;
// going to the background or minimising pauses the application, coming back resumes it.
// Presses and releases that both happen between two polls are both reported.
class SdlInputSource : public InputSource {
 public:
  // Reads every event waiting in SDL's queue, then reports.
  RawInput Poll() override;
  // One event; Poll calls this for each, tests may feed events directly.
  void Handle(const SDL_Event& event);
  // Reports what the handled events add up to and starts the next frame's edges.
  RawInput TakeFrame();

  // Mouse positions arrive in window points and touches as fractions of the window; the
  // engine works in output pixels.
  void SetOutputSize(int widthPixels, int heightPixels, float pixelsPerPoint);

  bool quitRequested() const { return quit_; }

 private:
  struct ActiveTouch {
    long long finger = 0;
    int id = 0;  // small and stable while the touch lasts
    Vec2 position;
    bool reported = false;  // its Began has been reported
    bool moved = false;     // since the last report
    bool lifted = false;    // the finger is up; Ended is still to be reported
    bool ended = false;     // Ended has been reported
  };

  void PointerDown(Vec2 position);
  void PointerUp(Vec2 position);
  Vec2 TouchPosition(float x, float y) const;
  int NewTouchId() const;

  int outputWidth_ = 1;
  int outputHeight_ = 1;
  float pixelsPerPoint_ = 1;

  bool mouseHeld_ = false;
  long long primaryFinger_ = -1;  // the touch that acts as the pointer; -1 none
  std::vector<ActiveTouch> touches_;  // in the order they began
  RawInput frame_;
  bool quit_ = false;
};

}  // namespace eng
