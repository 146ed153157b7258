#pragma once
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/world_system.h"

namespace eng {

class World;

// What a backend reports for one frame: the primary pointer (mouse button 0 or the first
// touch), every touch, and key presses that happened since the last poll.
struct RawInput {
  struct Touch {
    int id = 0;
    Vec2 position;
  };
  bool pointerHeld = false;
  // Presses shorter than a frame still count: the backend reports the edge itself.
  bool pointerPressedThisFrame = false;
  bool pointerReleasedThisFrame = false;
  Vec2 pointerPosition;
  std::vector<Touch> touches;
  int backKeyPresses = 0;
  bool fullscreenTogglePressed = false;
  // Text entry since the last poll: typed UTF-8, backspace presses and the enter key.
  std::string typedText;
  int backspacePresses = 0;
  bool submitPressed = false;
};

class InputSource {
 public:
  virtual ~InputSource() = default;
  virtual RawInput Poll() = 0;
};

// Phase 1 of the frame: reads the backend once, then holds the edges for the whole frame.
class Input : public WorldSystem {
 public:
  static Input* Of(World& world);

  void SetSource(InputSource* source) { source_ = source; }
  void PollInput(World&) override;

  bool PointerDown() const { return down_; }
  bool PointerHeld() const { return held_; }
  bool PointerUp() const { return up_; }
  Vec2 PointerPosition() const { return position_; }
  const std::vector<RawInput::Touch>& Touches() const { return touches_; }
  bool BackKeyDown() const { return back_; }
  bool FullscreenToggleDown() const { return fullscreen_; }
  const std::string& TypedText() const { return typedText_; }
  int BackspacePresses() const { return backspaces_; }
  bool SubmitDown() const { return submit_; }

 private:
  InputSource* source_ = nullptr;
  bool down_ = false, held_ = false, up_ = false, back_ = false, fullscreen_ = false, submit_ = false;
  std::string typedText_;
  int backspaces_ = 0;
  Vec2 position_;
  std::vector<RawInput::Touch> touches_;
};

}  // namespace eng
