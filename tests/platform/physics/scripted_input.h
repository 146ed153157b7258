#pragma once
#include "platform/input/input.h"

namespace eng::test {

// A pointer driven by the test: edges last for the next poll only.
class ScriptedInput : public InputSource {
 public:
  RawInput Poll() override {
    RawInput now = next_;
    next_.pointerPressedThisFrame = next_.pointerReleasedThisFrame = false;
    return now;
  }
  void Press(Vec2 at) {
    next_.pointerHeld = next_.pointerPressedThisFrame = true;
    next_.pointerPosition = at;
  }
  void MoveTo(Vec2 at) { next_.pointerPosition = at; }
  void Release(Vec2 at) {
    next_.pointerHeld = false;
    next_.pointerReleasedThisFrame = true;
    next_.pointerPosition = at;
  }
  // Down and up between two polls.
  void Tap(Vec2 at) {
    Press(at);
    next_.pointerHeld = false;
    next_.pointerReleasedThisFrame = true;
  }

 private:
  RawInput next_;
};

}  // namespace eng::test
