/*
 * Collects scripted input between polls and reports it one frame at a time. Edges and keys gather
 * in next_, which each Poll empties, while the pointer's position, its held state and the fingers
 * carry over.
 */
#include "platform/headless/scripted_input.h"

#include <algorithm>

namespace eng {

// Skips lifted fingers, so an id can be used again while its earlier touch still waits to report
// Ended.
ScriptedInput::Finger* ScriptedInput::FindFinger(int id) {
  for (Finger& f : fingers_)
    if (f.id == id && !f.lifted) return &f;
  return nullptr;
}

void ScriptedInput::MoveTo(Vec2 screen) {
  position_ = screen;
  if (held_) TouchMove(0, screen);
}

void ScriptedInput::Press(Vec2 screen) {
  position_ = screen;
  held_ = true;
  next_.pointerPressedThisFrame = true;
  TouchDown(0, screen);
}

void ScriptedInput::Release() {
  held_ = false;
  next_.pointerReleasedThisFrame = true;
  TouchUp(0);
}

void ScriptedInput::TouchDown(int id, Vec2 screen) {
  if (Finger* f = FindFinger(id)) f->lifted = true;  // a touch that never ended ends now
  fingers_.push_back({id, screen});
}

void ScriptedInput::TouchMove(int id, Vec2 screen) {
  if (Finger* f = FindFinger(id)) {
    f->position = screen;
    f->moved = true;
  }
}

void ScriptedInput::TouchUp(int id) {
  if (Finger* f = FindFinger(id)) f->lifted = true;
}

RawInput ScriptedInput::Poll() {
  RawInput out = std::move(next_);
  next_ = {};
  out.pointerHeld = held_;
  out.pointerPosition = position_;
  for (Finger& f : fingers_) {
    // Began is tested first: a finger that went down and up between two polls reports Began now
    // and Ended at the next poll.
    TouchPhase phase = !f.reported ? TouchPhase::Began
                       : f.lifted  ? TouchPhase::Ended
                       : f.moved   ? TouchPhase::Moved
                                   : TouchPhase::Stationary;
    out.touches.push_back({f.id, f.position, phase});
    f.reported = true;
    f.moved = false;
    // Marks the finger for removal below, so ids in use must not be negative.
    if (phase == TouchPhase::Ended) f.id = -1;
  }
  std::erase_if(fingers_, [](const Finger& f) { return f.id < 0; });
  return out;
}

}  // namespace eng
