#pragma once
#include <string>

#include "platform/input/input.h"

namespace eng {

// Input for headless runs: a test or tool says what the pointer and keys do, and the next
// frame's poll reports it. Edges survive until polled, so a press and release scripted
// between two frames still reach the game.
class ScriptedInput : public InputSource {
 public:
  void MoveTo(Vec2 screen);
  void Press(Vec2 screen);
  void Release();
  void PressBack() { ++next_.backKeyPresses; }

  bool held() const { return held_; }
  RawInput Poll() override;

 private:
  RawInput next_;
  bool held_ = false;
  Vec2 position_;
};

}  // namespace eng
