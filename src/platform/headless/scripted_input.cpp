#include "platform/headless/scripted_input.h"

namespace eng {

void ScriptedInput::MoveTo(Vec2 screen) { position_ = screen; }

void ScriptedInput::Press(Vec2 screen) {
  position_ = screen;
  held_ = true;
  next_.pointerPressedThisFrame = true;
}

void ScriptedInput::Release() {
  held_ = false;
  next_.pointerReleasedThisFrame = true;
}

RawInput ScriptedInput::Poll() {
  RawInput out = std::move(next_);
  next_ = {};
  out.pointerHeld = held_;
  out.pointerPosition = position_;
  if (held_ || out.pointerPressedThisFrame) out.touches.push_back({0, position_});
  return out;
}

}  // namespace eng
