#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/world_system.h"

namespace eng {

class World;

// Where a touch is in its life during one frame. Every touch is reported Began in exactly one
// frame and Ended in a later one, even when the finger went down and up between two polls.
enum class TouchPhase { Began, Moved, Stationary, Ended };

// Keys that move or edit inside a text field. With shift, the moving keys extend the selection.
enum class EditKey { Left, Right, Up, Down, Home, End, Delete, SelectAll, Copy, Cut, Paste };

struct EditKeyPress {
  EditKey key;
  bool shift = false;
  friend bool operator==(const EditKeyPress&, const EditKeyPress&) = default;
};

// What a backend reports for one frame: the primary pointer (mouse button 0 or the first
// touch), every touch, and key presses that happened since the last poll.
struct RawInput {
  struct Touch {
    int id = 0;  // small and stable while the touch lasts
    Vec2 position;
    TouchPhase phase = TouchPhase::Stationary;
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
  // Moving and editing keys, in the order they were pressed.
  std::vector<EditKeyPress> editKeys;
  // Mouse wheel steps since the last poll; positive scrolls towards the top of the content.
  float wheel = 0;
  // The application went to the background (true) or came back (false) since the last poll;
  // the last change counts.
  std::optional<bool> applicationPaused;
};

class InputSource {
 public:
  virtual ~InputSource() = default;
  virtual RawInput Poll() = 0;
};

// Phase 1 of the frame: reads the backend once, then holds the edges for the whole frame. A
// change of the application's pause state is told to the world's components at once.
class Input : public WorldSystem {
 public:
  static Input* Of(World& world);

  void SetSource(InputSource* source) { source_ = source; }
  void PollInput(World&) override;

  bool PointerDown() const { return down_; }
  bool PointerHeld() const { return held_; }
  bool PointerUp() const { return up_; }
  Vec2 PointerPosition() const { return position_; }
  // This frame's touches in the order they began, those that end this frame included.
  const std::vector<RawInput::Touch>& Touches() const { return touches_; }
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  bool BackKeyDown() const { return back_; }
  bool FullscreenToggleDown() const { return fullscreen_; }
  const std::string& TypedText() const { return typedText_; }
  int BackspacePresses() const { return backspaces_; }
  bool SubmitDown() const { return submit_; }
  const std::vector<EditKeyPress>& EditKeys() const { return editKeys_; }
  float Wheel() const { return wheel_; }
  bool ApplicationPaused() const { return paused_; }

 private:
  InputSource* source_ = nullptr;
  bool down_ = false, held_ = false, up_ = false, back_ = false, fullscreen_ = false, submit_ = false;
  bool paused_ = false;
  std::string typedText_;
  int backspaces_ = 0;
  std::vector<EditKeyPress> editKeys_;
  float wheel_ = 0;
  Vec2 position_;
  std::vector<RawInput::Touch> touches_;
};

}  // namespace eng
