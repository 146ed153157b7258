/*
 * Checks a multi-line text editor: typing, caret movement, selection, clipboard use, scrolling and
 * drawing. The fixture installs headless services, which supply the clipboard, before it loads the
 * scene, and removes them before the base fixture is torn down. Tests focus the area by tapping
 * it, queue text or keys on the pointer, and run a frame so that the area takes them in. Caret
 * positions count characters across the whole text, with a line break as one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/render/camera.h"
#include "platform/services.h"
#include "platform/text/text_engine.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_text_area.h"
#include "support/log_capture.h"
#include "ui/ui_fixture.h"

namespace eng {
namespace {

// A 600 x 200 area (176 px inside the padding) at the middle of the screen, beside a button
// to press elsewhere.
class UiTextAreaTest : public test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    InstallServices(MakeHeadlessServices());
    Load(R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Paste", "components": [{"type": "UiRect", "sizeDelta": [600, 200]},
          {"type": "UiTextArea", "size": 32, "padding": 12, "placeholder": "Paste a level here"}]},
        {"name": "Elsewhere", "components": [{"type": "UiRect", "anchoredPosition": [0, -400]},
          {"type": "UiImage"}, {"type": "UiButton"}]}]}])");
    area = At("Canvas/Paste").GetComponent<UiTextArea>();
  }
  void TearDown() override {
    InstallServices(nullptr);
    UiTest::TearDown();
  }
  void Focus() { Tap(CentreOf("Canvas/Paste")); }
  // Runs a frame per key, so that keys pressed in a row act one after the other on the caret the
  // last one left.
  void Press(EditKey key, bool shift = false) {
    pointer.Key(key, shift);
    Frame();
  }
  // The screen point of the text's top-left corner, inside the padding.
  Vec2 TextOrigin() { return ScreenRectOf(At("Canvas/Paste"))->min + Vec2{12, 12}; }
  // Uses the area's own font size of 32, so that tests can aim at a line without fixing a pixel
  // height.
  float LineHeight() { return Texts().Layout("x", 32, 3, 0)->lineHeight; }

  UiTextArea* area = nullptr;
};

TEST_F(UiTextAreaTest, TypingLineBreaksAndTheKeysEditAtTheCaret) {
  Focus();
  ASSERT_TRUE(area->IsFocused());
  pointer.Type("ripple");
  pointer.Enter();
  Frame();
  pointer.Type("wave");
  Frame();
  EXPECT_EQ(area->Text(), "ripple\nwave");
  // Home goes to the start of the caret's line, not of the text, so the typed character lands
  // after the line break.
  Press(EditKey::Home);
  pointer.Type(">");
  Frame();
  EXPECT_EQ(area->Text(), "ripple\n>wave");
  Press(EditKey::Up);
  Press(EditKey::End);
  pointer.Backspace(2);
  Frame();
  EXPECT_EQ(area->Text(), "ripp\n>wave");
  // Shift keeps the other end of the selection in place while the caret moves, so two steps select
  // two characters. The text typed next replaces them.
  Press(EditKey::Left, true);
  Press(EditKey::Left, true);
  EXPECT_EQ(area->SelectedText(), "pp");
  pointer.Type("水");
  Frame();
  EXPECT_EQ(area->Text(), "ri水\n>wave");
  Press(EditKey::Down);
  // Down keeps the caret's place along the line: the boundary of ">wave" nearest the end of "ri水".
  const float x = Texts().Measure("ri水", 32, 3).width;
  const std::vector<float>& stops = Texts().Layout(">wave", 32, 3, 0)->lines[0].carets;
  size_t nearest = 0;
  // Repeats the choice the area has to make, using the real glyph widths. On a tie the earlier
  // boundary stays, since the comparison is strict.
  for (size_t k = 0; k < stops.size(); ++k)
    if (std::abs(stops[k] - x) < std::abs(stops[nearest] - x)) nearest = k;
  // The second line starts at 4: three characters and the line break. In bytes it would be 6,
  // because the last character of the first line takes three.
  EXPECT_EQ(area->Caret(), 4 + nearest);
  Press(EditKey::Delete);
  EXPECT_EQ(area->Text(), "ri水\n" + std::string(">wave").erase(nearest, 1));
}

TEST_F(UiTextAreaTest, SelectAllCopyCutAndPasteGoThroughTheClipboard) {
  ASSERT_TRUE(area->SetText("{\"nodes\": [1, 2]}"));
  Focus();
  Press(EditKey::SelectAll);
  Press(EditKey::Copy);
  EXPECT_EQ(ClipboardText(), "{\"nodes\": [1, 2]}");
  Press(EditKey::Cut);
  EXPECT_EQ(area->Text(), "");
  ASSERT_TRUE(SetClipboardText("line one\r\nline\ttwo\x07"));
  Press(EditKey::Paste);
  // Pasted text is normalised on the way in: CR LF becomes one line break, the tab becomes a space
  // and the control character is dropped.
  EXPECT_EQ(area->Text(), "line one\nline two");
  // 8 characters, the break and 8 more: the caret ends up behind the pasted text.
  EXPECT_EQ(area->Caret(), 17u);
  Press(EditKey::Copy);
  EXPECT_EQ(ClipboardText(), "line one\r\nline\ttwo\x07") << "copy without a selection leaves the clipboard alone";

  test::LogLines log;
  // The byte C3 opens a two-byte sequence, but 28 cannot continue one, so the whole paste is
  // refused and logged once.
  AppServices().clipboard->SetText("bad \xC3\x28 bytes");
  Press(EditKey::Paste);
  EXPECT_EQ(area->Text(), "line one\nline two") << "text that is not UTF-8 is never pasted";
  EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(UiTextAreaTest, PressesPlaceTheCaretAndDragsSelect) {
  ASSERT_TRUE(area->SetText("first line\nsecond line"));
  const Vec2 origin = TextOrigin();
  const float line = LineHeight();
  // One and a half line heights down is the middle of the second line. Its first character has
  // index 11, after the ten of "first line" and the break.
  Tap(origin + Vec2{1, line * 1.5f});
  EXPECT_TRUE(area->IsFocused());
  EXPECT_EQ(area->Caret(), 11u) << "the start of the second line";
  // The drag ends 400 px to the right, past the end of the text, and the selection stops at the
  // line's end without taking the break.
  Drag(origin + Vec2{1, line * 0.5f}, origin + Vec2{400, line * 0.5f}, 4);
  EXPECT_EQ(area->SelectedText(), "first line");
  Tap(CentreOf("Canvas/Elsewhere"));
  EXPECT_FALSE(area->IsFocused()) << "a press elsewhere ends the edit";
  pointer.Type("lost");
  Frame();
  EXPECT_EQ(area->Text(), "first line\nsecond line");
}

TEST_F(UiTextAreaTest, TheViewFollowsTheCaretAndTheWheelScrolls) {
  Focus();
  // Nine lines, each closed by a break, leave the caret on an empty tenth line.
  for (int i = 0; i < 9; ++i) {
    pointer.Type("line " + std::to_string(i));
    pointer.Enter();
    Frame();
  }
  const int visible = area->VisibleLineCount();
  ASSERT_GE(visible, 3);
  EXPECT_EQ(area->LineCount(), 10);
  EXPECT_EQ(area->FirstVisibleLine(), 10 - visible) << "the caret's line is the last one shown";
  pointer.MoveTo(CentreOf("Canvas/Paste"));
  pointer.Wheel(1);
  Frame();
  // One wheel step moves the view by three lines, and a positive step goes towards the start.
  EXPECT_EQ(area->FirstVisibleLine(), 10 - visible - 3);
  // Ten steps would be thirty lines, more than there are, so the view stops at the first line.
  pointer.Wheel(10);
  Frame();
  EXPECT_EQ(area->FirstVisibleLine(), 0);
  pointer.Wheel(-10);
  Frame();
  EXPECT_EQ(area->FirstVisibleLine(), 10 - visible) << "never past the last line";
  // Only the lines in view are drawn, each inside the area.
  DrawList list;
  area->AppendDraws(*world.CreateObject("Camera")->AddComponent<Camera>(), list);
  int texts = 0;
  for (const DrawItem& item : list.items) {
    if (item.kind != DrawItem::Kind::Text) continue;
    ++texts;
    EXPECT_GE(item.text.min.y, TextOrigin().y);
    // The bottom limit is the area's edge less the padding, with a little room for float rounding.
    EXPECT_LE(item.text.max.y, ScreenRectOf(At("Canvas/Paste"))->max.y - 12 + 0.01f);
  }
  EXPECT_EQ(texts, visible - 1) << "the last line shown is the empty one after the final break";
}

TEST_F(UiTextAreaTest, LimitPlaceholderAndBadText) {
  area->characterLimit = 5;
  Focus();
  pointer.Type("abcdefgh");
  Frame();
  EXPECT_EQ(area->Text(), "abcde");
  test::LogLines log;
  // The byte FF cannot occur in UTF-8. A refused text leaves the old one in place and logs one
  // error.
  EXPECT_FALSE(area->SetText("\xFF"));
  EXPECT_EQ(area->Text(), "abcde");
  EXPECT_EQ(log.errors.size(), 1u);
  // Emptying the text is what brings the placeholder back, although the area was focused earlier
  // in the test.
  ASSERT_TRUE(area->SetText(""));
  DrawList list;
  area->AppendDraws(*world.CreateObject("Camera")->AddComponent<Camera>(), list);
  bool hint = false;
  for (const DrawItem& item : list.items) hint = hint || (item.kind == DrawItem::Kind::Text && item.text.utf8 == "Paste a level here");
  EXPECT_TRUE(hint);
}

}  // namespace
}  // namespace eng
