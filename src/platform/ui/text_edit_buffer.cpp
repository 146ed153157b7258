/*
 * Edits text by replacing the selection: Insert cuts and limits, and both deletes reuse it with an
 * empty string when something is selected. Steps and edits place the caret through MoveTo, which
 * clamps it to the text. Insert takes characters as they are; MultilineEntryText is a separate
 * clean-up.
 */
#include "platform/ui/text_edit_buffer.h"

#include <algorithm>

namespace eng {

// text_ is declared first, so it is filled before the indices are clamped to its size.
TextEditBuffer::TextEditBuffer(std::u32string text, size_t caret, size_t anchor, size_t limit)
    : text_(std::move(text)), caret_(std::min(caret, text_.size())), anchor_(std::min(anchor, text_.size())), limit_(limit) {}

void TextEditBuffer::MoveTo(size_t index, bool extend) {
  caret_ = std::min(index, text_.size());
  if (!extend) anchor_ = caret_;
}

void TextEditBuffer::Step(int direction, bool extend) {
  if (HasSelection() && !extend) return MoveTo(direction < 0 ? SelectionStart() : SelectionEnd(), false);
  // At 0 the subtraction would wrap the unsigned index; to the right, MoveTo's clamp is enough.
  if (direction < 0) MoveTo(caret_ > 0 ? caret_ - 1 : 0, extend);
  else MoveTo(caret_ + 1, extend);
}

void TextEditBuffer::SelectAll() {
  anchor_ = 0;
  caret_ = text_.size();
}

bool TextEditBuffer::Insert(std::u32string_view inserted) {
  const size_t start = SelectionStart(), removed = SelectionEnd() - start;
  if (limit_ > 0) {
    // Removed code points free room: limit 5 with 4 held and 2 selected leaves 3. A text already
    // over the limit gets 0 instead of a wrapped difference.
    const size_t room = limit_ > text_.size() - removed ? limit_ - (text_.size() - removed) : 0;
    inserted = inserted.substr(0, room);
  }
  if (removed == 0 && inserted.empty()) return false;
  text_.replace(start, removed, inserted);
  MoveTo(start + inserted.size(), false);
  return true;
}

bool TextEditBuffer::DeleteBackward() {
  if (HasSelection()) return Insert(U"");
  if (caret_ == 0) return false;
  text_.erase(caret_ - 1, 1);
  MoveTo(caret_ - 1, false);
  return true;
}

bool TextEditBuffer::DeleteForward() {
  if (HasSelection()) return Insert(U"");
  if (caret_ >= text_.size()) return false;
  text_.erase(caret_, 1);
  return true;
}

std::u32string MultilineEntryText(std::u32string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c == U'\r') {
      out.push_back(U'\n');
      // Skips the \n of a \r\n pair, whose line break is already written.
      if (i + 1 < text.size() && text[i + 1] == U'\n') ++i;
    } else if (c == U'\t') {
      out.push_back(U' ');
    } else if (c == U'\n' || (c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0))) {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace eng
