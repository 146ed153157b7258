/*
 * Checks the text editing rules without any UI. Each table row builds a buffer from a text, caret,
 * anchor and limit, runs one edit on it and compares the text and both indices afterwards. A
 * separate test covers the clean-up of multiline input.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/ui/text_edit_buffer.h"

namespace eng {
namespace {

struct EditCase {
  const char* name;
  std::u32string text;
  // Caret and anchor are equal when nothing is selected, and either may come first. A limit of 0
  // means no limit.
  size_t caret, anchor, limit;
  std::function<void(TextEditBuffer&)> edit;
  std::u32string after;
  size_t caretAfter, anchorAfter;
};

TEST(TextEditBuffer, EditsMovesAndSelections) {
  // For "ripple" with caret 1 and anchor 5, inserting "a" replaces "ippl" and leaves "rae" with
  // both indices at 2. The selection is removed before the limit applies, so a full "abcde" still
  // takes five new characters.
  const EditCase cases[] = {
      {"insert at the caret", U"水面", 1, 1, 0, [](auto& b) { b.Insert(U"の"); }, U"水の面", 2, 2},
      {"insert replaces the selection", U"ripple", 1, 5, 0, [](auto& b) { b.Insert(U"a"); }, U"rae", 2, 2},
      {"the limit cuts what is inserted", U"abc", 3, 3, 5, [](auto& b) { b.Insert(U"defg"); }, U"abcde", 5, 5},
      {"a selection frees room under the limit", U"abcde", 0, 5, 5, [](auto& b) { b.Insert(U"vwxyz!"); }, U"vwxyz", 5, 5},
      {"backspace", U"ab", 2, 2, 0, [](auto& b) { b.DeleteBackward(); }, U"a", 1, 1},
      {"backspace at the start", U"ab", 0, 0, 0, [](auto& b) { EXPECT_FALSE(b.DeleteBackward()); }, U"ab", 0, 0},
      {"backspace deletes the selection", U"abcd", 3, 1, 0, [](auto& b) { b.DeleteBackward(); }, U"ad", 1, 1},
      {"delete", U"ab", 0, 0, 0, [](auto& b) { b.DeleteForward(); }, U"b", 0, 0},
      {"delete at the end", U"ab", 2, 2, 0, [](auto& b) { EXPECT_FALSE(b.DeleteForward()); }, U"ab", 2, 2},
      {"shift+right extends", U"abc", 1, 1, 0, [](auto& b) { b.Step(1, true); b.Step(1, true); }, U"abc", 3, 1},
      {"right collapses to the selection's end", U"abc", 0, 2, 0, [](auto& b) { b.Step(1, false); }, U"abc", 2, 2},
      {"left collapses to the selection's start", U"abc", 2, 0, 0, [](auto& b) { b.Step(-1, false); }, U"abc", 0, 0},
      {"left stops at the start", U"abc", 0, 0, 0, [](auto& b) { b.Step(-1, false); }, U"abc", 0, 0},
      {"select all", U"abc", 1, 1, 0, [](auto& b) { b.SelectAll(); }, U"abc", 3, 0},
      {"indices beyond the text are clamped", U"abc", 9, 7, 0, [](auto& b) { b.MoveTo(12, true); }, U"abc", 3, 3},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    TextEditBuffer buffer(c.text, c.caret, c.anchor, c.limit);
    c.edit(buffer);
    EXPECT_TRUE(buffer.text() == c.after);
    EXPECT_EQ(buffer.caret(), c.caretAfter);
    EXPECT_EQ(buffer.anchor(), c.anchorAfter);
  }
}

TEST(TextEditBuffer, MultilineEntryKeepsLineBreaksAndDropsOtherControls) {
  EXPECT_TRUE(MultilineEntryText(U"a\r\nb\rc\nd") == U"a\nb\nc\nd");
  // The tab becomes a space, while the other control characters vanish.
  EXPECT_TRUE(MultilineEntryText(U"x\ty\u0007z\u007f\u0085!") == U"x yz!");
  EXPECT_TRUE(MultilineEntryText(U"{\"nodes\": []}") == U"{\"nodes\": []}");
}

}  // namespace
}  // namespace eng
