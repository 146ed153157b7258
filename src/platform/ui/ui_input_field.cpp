/*
 * Keeps a one-line text and mirrors it into the text and placeholder components. Typing, pasting,
 * cutting and loading all go through SetText, which checks the encoding, applies the limit and
 * calls Show; code that writes text directly leaves the display stale. The event system calls
 * ApplyEdits while the field is focused.
 */
#include "platform/ui/ui_input_field.h"

#include "platform/clipboard.h"
#include "platform/component_type.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/storage/text_safety.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/utf8.h"
#include "platform/world.h"

RS_REGISTER_COMPONENT(eng::UiInputField, "UiInputField") {
  t.Field("text", &eng::UiInputField::text);
  t.Field("characterLimit", &eng::UiInputField::characterLimit);
  t.Field("interactable", &eng::UiInputField::interactable);
  t.Field("textComponent", &eng::UiInputField::textComponent);
  t.Field("placeholder", &eng::UiInputField::placeholder);
}

namespace eng {

void UiInputField::OnCreate() {
  std::string initial = std::move(text);
  // SetText keeps the old value when it refuses one, so text is emptied first: bad loaded text
  // then leaves an empty field.
  text.clear();
  SetText(std::move(initial));
}

bool UiInputField::SetText(std::string value) {
  if (!IsValidUtf8(value)) {
    LogError("input field " + object().name() + ": refused text that is not UTF-8");
    return false;
  }
  // Counts code points, so a character of several bytes is never split. With a limit of 5, typing
  // f after abcde yields abcde again.
  text = characterLimit > 0 ? FirstCodePoints(value, static_cast<size_t>(characterLimit)) : std::move(value);
  Show();
  return true;
}

bool UiInputField::IsFocused() const {
  auto* events = UiEventSystem::Of(world());
  return events && events->FocusedField() == this;
}

void UiInputField::OnUiClick(const UiPointerEvent&) {
  if (!interactable) return;
  if (auto* events = UiEventSystem::Of(world())) events->Focus(*this);
}

void UiInputField::ApplyTyping(int backspaces, const std::string& typed) {
  if (!IsValidUtf8(typed)) {
    LogError("input field " + object().name() + ": refused typed text that is not UTF-8");
    return;
  }
  std::string next = text;
  // Backspaces act on the text before this frame's typing is appended: abc with one backspace and
  // typed x becomes abx.
  if (backspaces > 0) EraseLastCodePoints(next, static_cast<size_t>(backspaces));
  next += WithoutControlCharacters(typed);
  SetText(std::move(next));
}

bool UiInputField::ApplyEdits(const Input& input) {
  if (input.BackspacePresses() > 0 || !input.TypedText().empty()) ApplyTyping(input.BackspacePresses(), input.TypedText());
  for (const EditKeyPress& press : input.EditKeys()) {
    if (press.key == EditKey::Paste) ApplyTyping(0, ClipboardText());
    if (press.key == EditKey::Copy || press.key == EditKey::Cut) SetClipboardText(text);
    // The copy above must come first, or the clipboard would receive the emptied text.
    if (press.key == EditKey::Cut) SetText("");
  }
  // Handled last, so submit listeners hear this frame's typing. Returning true lets the event
  // system end the edit afterwards.
  if (!input.SubmitDown()) return false;
  Submit();
  return true;
}

void UiInputField::Submit() { submitted_.Call(text); }

void UiInputField::EndEdit() { editEnded_.Call(text); }

void UiInputField::Show() {
  if (UiText* shown = textComponent.get()) shown->text = text;
  if (UiText* hint = placeholder.get()) hint->enabled = text.empty();
}

}  // namespace eng
