#pragma once

namespace eng {

class Input;

// A text entry the event system can focus. While focused it receives each frame's typing and
// editing keys; a press anywhere else ends the edit.
class UiEditable {
 public:
  virtual ~UiEditable() = default;
  // False while it takes no edits (not interactable): the focus then drops without an end.
  virtual bool AcceptsEdits() const = 0;
  // The frame's typing; true when the edit is finished (a one-line field's enter).
  virtual bool ApplyEdits(const Input& input) = 0;
  virtual void EndEdit() = 0;
};

}  // namespace eng
