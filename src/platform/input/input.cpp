#include "platform/input/input.h"

#include <cmath>

#include "platform/world.h"

namespace eng {

Input* Input::Of(World& world) { return world.GetSystem<Input>(); }

void Input::PollInput(World& world) {
  RawInput raw = source_ ? source_->Poll() : RawInput{};
  bool wasHeld = held_;
  held_ = raw.pointerHeld;
  down_ = raw.pointerPressedThisFrame || (!wasHeld && held_);
  up_ = raw.pointerReleasedThisFrame || (wasHeld && !held_);
  // A tap that began and ended within one frame is both down and up in that frame.
  position_ = raw.pointerPosition;
  touches_ = std::move(raw.touches);
  back_ = raw.backKeyPresses > 0;
  fullscreen_ = raw.fullscreenTogglePressed;
  typedText_ = std::move(raw.typedText);
  backspaces_ = raw.backspacePresses;
  submit_ = raw.submitPressed;
  editKeys_ = std::move(raw.editKeys);
  wheel_ = std::isfinite(raw.wheel) ? raw.wheel : 0;
  if (raw.applicationPaused && *raw.applicationPaused != paused_) {
    paused_ = *raw.applicationPaused;
    world.NotifyApplicationPause(paused_);
  }
}

}  // namespace eng
