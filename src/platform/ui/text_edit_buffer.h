#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// Text being edited: code points, a caret and a selection anchor (the selection runs between
// them). Every index is a code point boundary, kept within the text.
class TextEditBuffer {
 public:
  // `limit`: the most code points the text may hold; 0 for no limit.
  TextEditBuffer(std::u32string text, size_t caret, size_t anchor, size_t limit);

  const std::u32string& text() const { return text_; }
  size_t caret() const { return caret_; }
  size_t anchor() const { return anchor_; }
  bool HasSelection() const { return caret_ != anchor_; }
  size_t SelectionStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
  size_t SelectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
  std::u32string Selected() const { return text_.substr(SelectionStart(), SelectionEnd() - SelectionStart()); }

  // With `extend` the anchor stays and the selection grows or shrinks; without, it collapses.
  void MoveTo(size_t index, bool extend);
  // One code point left or right; without `extend` a selection collapses to its near end.
  void Step(int direction, bool extend);
  void SelectAll();

  // Replaces the selection, cut to what the limit leaves room for; true when the text changed.
  bool Insert(std::u32string_view text);
  // The selection, else the code point before (backward) or after the caret.
  bool DeleteBackward();
  bool DeleteForward();

 private:
  std::u32string text_;
  size_t caret_;
  size_t anchor_;
  size_t limit_;
};

// Text as a multi-line entry takes it (typed or pasted): \r\n and \r become \n, tabs a space,
// other control characters are dropped.
std::u32string MultilineEntryText(std::u32string_view text);

}  // namespace eng
