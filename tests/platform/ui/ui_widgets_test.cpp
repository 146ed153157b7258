/*
 * Checks toggles, toggle groups and the one-line input field through simulated taps, typing and
 * keys. Listeners append to a list of strings, so the tests compare which notifications came and
 * also their order. Input field tests tap the field first, since typed text goes only to a focused
 * field, and then run a frame for each batch of input. The field writes its value to a separate
 * text component and switches the placeholder on or off, so both are read back as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/services.h"
#include "platform/ui/ui_input_field.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/ui_toggle.h"
#include "support/log_capture.h"
#include "ui/ui_fixture.h"

namespace eng {
namespace {

class UiWidgetsTest : public test::UiTest {};

TEST_F(UiWidgetsTest, TogglesFlipAndAGroupKeepsOneOn) {
  // Music belongs to no group and may go off freely, while A and B share the group on the canvas
  // and A starts on. The toggles sit 300 units apart, so a tap reaches just one of them. The
  // checkmark is no raycast target and leaves taps to its toggle.
  Load(R"([{"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "UiToggleGroup"}], "children": [
      {"name": "Music", "components": [{"type": "UiRect", "anchoredPosition": [-300, 0]}, {"type": "UiImage"},
        {"type": "UiToggle", "isOn": true, "checkmark": "Canvas/Music/Mark"}],
       "children": [{"name": "Mark", "components": [{"type": "UiRect"}, {"type": "UiImage", "raycastTarget": false}]}]},
      {"name": "A", "components": [{"type": "UiRect", "anchoredPosition": [0, 0]}, {"type": "UiImage"},
        {"type": "UiToggle", "isOn": true, "group": "Canvas"}]},
      {"name": "B", "components": [{"type": "UiRect", "anchoredPosition": [300, 0]}, {"type": "UiImage"},
        {"type": "UiToggle", "group": "Canvas"}]}]}])");
  auto* music = At("Canvas/Music").GetComponent<UiToggle>();
  auto* a = At("Canvas/A").GetComponent<UiToggle>();
  auto* b = At("Canvas/B").GetComponent<UiToggle>();
  std::vector<std::string> changes;
  music->AddListener([&](bool on) { changes.push_back(std::string("music ") + (on ? "on" : "off")); });
  a->AddListener([&](bool on) { changes.push_back(std::string("a ") + (on ? "on" : "off")); });
  b->AddListener([&](bool on) { changes.push_back(std::string("b ") + (on ? "on" : "off")); });
  EXPECT_TRUE(At("Canvas/Music/Mark").activeSelf());

  Tap(CentreOf("Canvas/Music"));
  EXPECT_FALSE(music->isOn);
  EXPECT_FALSE(At("Canvas/Music/Mark").activeSelf()) << "the checkmark follows the value";
  Tap(CentreOf("Canvas/B"));
  EXPECT_TRUE(b->isOn);
  EXPECT_FALSE(a->isOn) << "turning one on turns the rest of its group off";
  // B is the only one on in its group, so this tap changes nothing and must not notify.
  Tap(CentreOf("Canvas/B"));
  EXPECT_TRUE(b->isOn) << "a click never switches the group's last toggle off";
  // Music is already off from the first tap, so setting it again adds no line to the list.
  music->SetIsOn(false);
  // When B is turned on, A's change is announced before B's own.
  EXPECT_EQ(changes, (std::vector<std::string>{"music off", "a off", "b on"})) << "only changes notify";
}

// Loads a field limited to six characters, with its text and placeholder as child objects, and an
// image elsewhere that can take the focus away.
class UiInputFieldTest : public test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Load(R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Name", "components": [{"type": "UiRect", "sizeDelta": [400, 80]}, {"type": "UiImage"},
          {"type": "UiInputField", "characterLimit": 6, "textComponent": "Canvas/Name/Text",
           "placeholder": "Canvas/Name/Hint"}],
         "children": [{"name": "Text", "components": [{"type": "UiRect"}, {"type": "UiText"}]},
                      {"name": "Hint", "components": [{"type": "UiRect"}, {"type": "UiText", "text": "Name?"}]}]},
        {"name": "Elsewhere", "components": [{"type": "UiRect", "anchoredPosition": [0, 300]}, {"type": "UiImage"}]}]}])");
    field = At("Canvas/Name").GetComponent<UiInputField>();
    // Both listeners write to one list, which makes the order of submit and end visible to the
    // tests.
    field->AddSubmitListener([this](const std::string& text) { heard.push_back("submit " + text); });
    field->AddEndEditListener([this](const std::string& text) { heard.push_back("end " + text); });
  }
  // Text and backspaces go into the same frame; tests that need one to act before the other use
  // two calls.
  void TypeFrame(const std::string& text, int backspaces = 0) {
    pointer.Type(text);
    pointer.Backspace(backspaces);
    Frame();
  }
  const std::string& Shown() { return At("Canvas/Name/Text").GetComponent<UiText>()->text; }
  // The placeholder is hidden by disabling its text component, so the enabled flag is read and not
  // the object's active state.
  bool HintShown() { return At("Canvas/Name/Hint").GetComponent<UiText>()->enabled; }

  UiInputField* field = nullptr;
  std::vector<std::string> heard;
};

TEST_F(UiInputFieldTest, TypingGoesToTheFieldFocusedByAClick) {
  TypeFrame("ignored");
  EXPECT_EQ(field->text, "") << "nothing is focused yet";
  EXPECT_TRUE(HintShown());

  Tap(CentreOf("Canvas/Name"));
  EXPECT_TRUE(field->IsFocused());
  // The line break here is part of the typed text and is dropped. Submitting takes the separate
  // Enter input used further down.
  TypeFrame("Ab\n");
  EXPECT_EQ(field->text, "Ab") << "control characters never enter a one-line field";
  EXPECT_EQ(Shown(), "Ab");
  EXPECT_FALSE(HintShown());
  TypeFrame("波紋", 0);
  // Both characters typed before take three bytes each, so removing a single byte would leave
  // broken UTF-8.
  TypeFrame("", 1);
  EXPECT_EQ(field->text, "Ab波") << "backspace removes one character, not one byte";
  // Three characters are in the field, so three of the five fit under the limit of six, although
  // the text is then eight bytes long.
  TypeFrame("cdefg");
  EXPECT_EQ(field->text, "Ab波cde") << "the character limit counts characters";
  // Nine backspaces meet six characters; the surplus does nothing.
  TypeFrame("", 9);
  EXPECT_EQ(field->text, "");
  EXPECT_TRUE(HintShown());

  TypeFrame("Kai");
  pointer.Enter();
  Frame();
  EXPECT_FALSE(field->IsFocused());
  // Enter submits first and then ends the edit, so a submit listener runs before the end listener.
  EXPECT_EQ(heard, (std::vector<std::string>{"submit Kai", "end Kai"}));
}

TEST_F(UiInputFieldTest, PressElsewhereEndsTheEditAndBadTextIsRefused) {
  Tap(CentreOf("Canvas/Name"));
  TypeFrame("Kai");
  Tap(CentreOf("Canvas/Name"));
  EXPECT_TRUE(field->IsFocused()) << "a press on the field itself keeps the focus";
  Tap(CentreOf("Canvas/Elsewhere"));
  EXPECT_FALSE(field->IsFocused());
  // Losing the focus ends the edit without a submit, and the second tap on the field added no end
  // of its own.
  EXPECT_EQ(heard, (std::vector<std::string>{"end Kai"}));

  test::ErrorCapture errors;
  Tap(CentreOf("Canvas/Name"));
  TypeFrame("\xC0\xAF");  // an overlong slash
  // Both inputs decode to something by bit pattern alone, yet UTF-8 forbids them. The typed one
  // and this one are each refused with one logged error, and the text stays as it was.
  EXPECT_FALSE(field->SetText("\xED\xA0\x80"));  // a surrogate
  EXPECT_EQ(field->text, "Kai");
  EXPECT_EQ(errors.lines.size(), 2u);
  // Text over the limit is cut to six characters and still counts as accepted, unlike malformed
  // text.
  EXPECT_TRUE(field->SetText("Longer than six"));
  EXPECT_EQ(field->text, "Longer");
}

TEST_F(UiInputFieldTest, PasteCopyAndCutUseTheClipboard) {
  // The clipboard comes from the installed services. This fixture does not set them up, so the
  // test installs them itself and removes them at the end.
  InstallServices(MakeHeadlessServices());
  ASSERT_TRUE(SetClipboardText("Ka\ni!"));
  Tap(CentreOf("Canvas/Name"));
  pointer.Key(EditKey::Paste);
  Frame();
  EXPECT_EQ(field->text, "Kai!") << "a one-line field drops the line break";
  pointer.Key(EditKey::Paste);
  Frame();
  // Four characters are there, so only the first two of the next paste fit.
  EXPECT_EQ(field->text, "Kai!Ka") << "and keeps to its limit";
  // Nothing has been selected, so cut takes the whole text, and copy below does the same. The
  // multi-line area differs: there, copy without a selection leaves the clipboard alone.
  pointer.Key(EditKey::Cut);
  Frame();
  EXPECT_EQ(ClipboardText(), "Kai!Ka");
  EXPECT_EQ(field->text, "");
  ASSERT_TRUE(field->SetText("Mio"));
  pointer.Key(EditKey::Copy);
  Frame();
  EXPECT_EQ(ClipboardText(), "Mio");
  InstallServices(nullptr);
}

}  // namespace
}  // namespace eng
