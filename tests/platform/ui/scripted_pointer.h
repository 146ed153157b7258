/*
 * Stands in for real input: a test's calls change one pending RawInput, and the next Poll hands it
 * over. Text, backspaces, keys and wheel steps add up between polls.
 */
#pragma once
#include <string>

#include "platform/input/input.h"

namespace eng::test {

// Scripts the primary pointer and the keyboard: edges and typing last for one poll.
class ScriptedPointer : public InputSource {
 public:
  void Press(Vec2 at) {
    raw_.pointerPosition = at;
    raw_.pointerHeld = true;
    raw_.pointerPressedThisFrame = true;
  }
  void MoveTo(Vec2 at) { raw_.pointerPosition = at; }
  void Release() {
    raw_.pointerHeld = false;
    raw_.pointerReleasedThisFrame = true;
  }
  void Type(std::string text) { raw_.typedText += text; }
  void Backspace(int presses = 1) { raw_.backspacePresses += presses; }
  void Enter() { raw_.submitPressed = true; }
  void Key(EditKey key, bool shift = false) { raw_.editKeys.push_back({key, shift}); }
  void Wheel(float steps) { raw_.wheel += steps; }

  // Copies the state before clearing the one-poll parts. Position and held are kept, so a press
  // lasts across frames until Release.
  RawInput Poll() override {
    RawInput out = raw_;
    raw_.pointerPressedThisFrame = false;
    raw_.pointerReleasedThisFrame = false;
    raw_.typedText.clear();
    raw_.backspacePresses = 0;
    raw_.submitPressed = false;
    raw_.editKeys.clear();
    raw_.wheel = 0;
    return out;
  }

 private:
  RawInput raw_;
};

}  // namespace eng::test
