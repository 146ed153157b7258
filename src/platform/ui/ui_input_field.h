#pragma once
#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/ui/ui_editable.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/ui_listeners.h"

namespace eng {

class UiText;

// A one-line text entry. A click focuses it; while focused, the event system hands it the
// frame's typed text and backspaces, and enter submits. Paste appends the clipboard's text
// (line breaks and other controls dropped), copy copies the whole text, cut copies it and
// empties the field. The field shows its text in textComponent and its placeholder while the
// text is empty. Focus ends on submit and on a press anywhere else; either way the end-edit
// listeners hear the final text.
class UiInputField : public Component, public UiClickHandler, public UiEditable {
 public:
  std::string text;
  int characterLimit = 0;  // code points; 0: no limit
  bool interactable = true;
  Handle<UiText> textComponent;
  Handle<UiText> placeholder;

  void AddSubmitListener(std::function<void(const std::string&)> callback) { submitted_.Add(std::move(callback)); }
  void AddSubmitListener(Component& owner, std::function<void(const std::string&)> callback) {
    submitted_.Add(owner, std::move(callback));
  }
  void AddEndEditListener(std::function<void(const std::string&)> callback) { editEnded_.Add(std::move(callback)); }
  void AddEndEditListener(Component& owner, std::function<void(const std::string&)> callback) {
    editEnded_.Add(owner, std::move(callback));
  }

  // Cut to the character limit; text that is not UTF-8 is refused (logged).
  bool SetText(std::string value);
  bool IsFocused() const;

  void OnCreate() override;
  void OnUiClick(const UiPointerEvent& event) override;

  // Typed text that is not UTF-8 is refused (logged); control characters are dropped.
  void ApplyTyping(int backspaces, const std::string& typed);
  void Submit();

  // From the event system while focused, in this order: backspaces, typed text, clipboard
  // keys, enter (which submits and ends the edit).
  bool AcceptsEdits() const override { return interactable; }
  bool ApplyEdits(const Input& input) override;
  void EndEdit() override;

 private:
  void Show();
  UiListeners<const std::string&> submitted_;
  UiListeners<const std::string&> editEnded_;
};

}  // namespace eng
