#pragma once
#include <string>
#include <vector>

#include "platform/input/input.h"

namespace eng {

// Input for headless runs: a test or tool says what the pointer, touches and keys do, and the
// next frame's poll reports it. Edges survive until polled, so a press and release scripted
// between two frames still reach the game.
//
// The pointer is touch 0: a press begins it, moves move it, a release ends it. Further
// touches are scripted by id and report their phases like the window's: Began once, Ended
// once in a later frame.
class ScriptedInput : public InputSource {
 public:
  void MoveTo(Vec2 screen);
  void Press(Vec2 screen);
  void Release();
  void PressBack() { ++next_.backKeyPresses; }

  // Touches other than the pointer's (ids from 1).
  void TouchDown(int id, Vec2 screen);
  void TouchMove(int id, Vec2 screen);
  void TouchUp(int id);

  void Type(const std::string& utf8) { next_.typedText += utf8; }
  void Backspace(int presses = 1) { next_.backspacePresses += presses; }
  void Enter() { next_.submitPressed = true; }
  void Key(EditKey key, bool shift = false) { next_.editKeys.push_back({key, shift}); }
  void Wheel(float steps) { next_.wheel += steps; }
  // The application goes to the background (true) or comes back (false).
  void SetApplicationPaused(bool paused) { next_.applicationPaused = paused; }

  bool held() const { return held_; }
  RawInput Poll() override;

 private:
  struct Finger {
    int id = 0;
    Vec2 position;
    bool reported = false, moved = false, lifted = false;
  };
  Finger* FindFinger(int id);

  RawInput next_;
  bool held_ = false;
  Vec2 position_;
  std::vector<Finger> fingers_;  // the pointer's touch 0 among them while it is down
};

}  // namespace eng
