/*
 * Edits, scrolls and draws wrapped text. The text is stored as UTF-8 while the caret and anchor
 * are code point indices, so an edit decodes it into a TextEditBuffer, works there and hands the
 * result to Take, which stores it, scrolls to the caret and notifies listeners. Pointer positions,
 * line moves, scrolling and drawing rely on a View, the layout in screen pixels, which is built on
 * demand and not kept. Without a View nothing is drawn and line moves do nothing.
 */
#include "platform/ui/ui_text_area.h"

#include <cmath>

#include "platform/clipboard.h"
#include "platform/component_type.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/storage/text_safety.h"
#include "platform/text/text_engine.h"
#include "platform/text/utf8_decode.h"
#include "platform/text/utf8_encode.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text_edit_buffer.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_frame.h"
#include "platform/world.h"

RS_REGISTER_COMPONENT(eng::UiTextArea, "UiTextArea") {
  eng::DescribeGraphicFields(t);
  t.Field("text", &eng::UiTextArea::text);
  t.Field("placeholder", &eng::UiTextArea::placeholder);
  t.Field("size", &eng::UiTextArea::size);
  t.Field("language", &eng::UiTextArea::language);
  t.Field("padding", &eng::UiTextArea::padding);
  t.Field("characterLimit", &eng::UiTextArea::characterLimit);
  t.Field("interactable", &eng::UiTextArea::interactable);
  t.Field("placeholderColor", &eng::UiTextArea::placeholderColor);
  t.Field("selectionColor", &eng::UiTextArea::selectionColor);
}

namespace eng {
namespace {

constexpr int kLinesPerWheelStep = 3;
constexpr double kBlinkPeriod = 1.0;
constexpr double kBlinkShown = 0.6;

// Tests the sign before the cast, since a negative number would become a huge size_t; zero and
// below both mean no limit.
size_t Limit(int characterLimit) { return characterLimit > 0 ? static_cast<size_t>(characterLimit) : 0; }

float CaretX(const TextLine& line, size_t index) {
  return line.carets[std::min(index, line.end) - line.begin];
}

}  // namespace

void UiTextArea::OnCreate() {
  if (language < 1 || language > 4) {
    LogError("text area " + object().name() + ": language " + std::to_string(language) + " is not 1..4; using 3");
    language = 3;
  }
  std::string initial = std::move(text);
  // The field is emptied first so that refused data leaves an empty text, and accepted text is
  // compared with an empty one in Take.
  text.clear();
  SetText(std::move(initial));
}

bool UiTextArea::SetText(std::string value) {
  if (!IsValidUtf8(value)) {
    LogError("text area " + object().name() + ": refused text that is not UTF-8");
    return false;
  }
  // Inserting into an empty buffer sends the whole value through the same filter and character
  // limit as typed text.
  TextEditBuffer buffer(U"", 0, 0, Limit(characterLimit));
  buffer.Insert(MultilineEntryText(DecodeUtf8(value)));
  firstLine_ = 0;
  Take(buffer);
  return true;
}

std::string UiTextArea::SelectedText() const {
  std::u32string all = DecodeUtf8(text);
  // The indices are clamped because `text` is public and may have become shorter; substr throws
  // when its start lies past the end. With 5 code points and a selection of 3..9 this returns the
  // last two.
  size_t start = std::min(SelectionStart(), all.size());
  return EncodeUtf8(std::u32string_view(all).substr(start, std::min(SelectionEnd(), all.size()) - start));
}

void UiTextArea::Select(size_t anchor, size_t caret) {
  // The buffer takes the caret before the anchor, the reverse of this method's order. Only the
  // indices are read back, so the text stays unchanged and no listener runs.
  TextEditBuffer buffer(DecodeUtf8(text), caret, anchor, 0);
  caret_ = buffer.caret();
  anchor_ = buffer.anchor();
  KeepCaretInView();
}

void UiTextArea::SelectAll() { Select(0, DecodeUtf8(text).size()); }

bool UiTextArea::IsFocused() const {
  auto* events = UiEventSystem::Of(world());
  return events && events->FocusedEditor() == this;
}

// Takes the text as an argument so that ApplyEdits can lay out an edit not yet stored. At canvas
// factor 2 and vertical scale 1, size 28 becomes 56 pixels and padding 12 becomes 24.
std::optional<UiTextArea::View> UiTextArea::ViewOf(const std::string& utf8) const {
  auto frame = FrameOf(object());
  if (!frame) return std::nullopt;
  const float k = frame->canvas->ScaleFactor() * std::abs(frame->scale.y);
  const float pad = padding * k;
  UiBox box = frame->ScreenRect();
  View view;
  view.inner = {box.min + Vec2{pad, pad}, box.max - Vec2{pad, pad}};
  view.pixelSize = size * k;
  // Written as negated comparisons so that NaN is rejected along with an inner rect the padding
  // has used up.
  if (!(view.inner.max.x > view.inner.min.x) || !(view.inner.max.y > view.inner.min.y)) return std::nullopt;
  view.layout = Texts().Layout(utf8, view.pixelSize, language, view.inner.max.x - view.inner.min.x);
  if (!view.layout || !(view.layout->lineHeight > 0)) return std::nullopt;
  // Only whole lines count: a height of 200 with lines of 64 shows 3. At least one is reported
  // even when the rect is lower than a line.
  view.visibleLines = std::max(1, static_cast<int>((view.inner.max.y - view.inner.min.y) / view.layout->lineHeight));
  return view;
}

int UiTextArea::LineCount() const {
  auto view = CurrentView();
  return view ? static_cast<int>(view->layout->lines.size()) : 0;
}

int UiTextArea::VisibleLineCount() const {
  auto view = CurrentView();
  return view ? view->visibleLines : 0;
}

void UiTextArea::ScrollToLine(int line) {
  auto view = CurrentView();
  // The last allowed first line fills the view to its bottom: 10 lines with 4 visible stop at 6.
  // Without a view the scroll returns to 0.
  const int last = view ? std::max(0, static_cast<int>(view->layout->lines.size()) - view->visibleLines) : 0;
  firstLine_ = std::clamp(line, 0, last);
}

void UiTextArea::KeepCaretInView() {
  auto view = CurrentView();
  if (!view) return;
  const int line = static_cast<int>(view->layout->LineOfCaret(caret_));
  if (line < firstLine_) firstLine_ = line;
  if (line >= firstLine_ + view->visibleLines) firstLine_ = line - view->visibleLines + 1;
  ScrollToLine(firstLine_);
}

size_t UiTextArea::CaretAt(const View& view, Vec2 screen) const {
  const TextLayout& layout = *view.layout;
  // Floor, not truncation, gives a point just above the rect row -1 instead of 0. The row is
  // limited to existing lines, not to visible ones, so a point outside the rect can pick a line
  // scrolled out of view.
  const int row = static_cast<int>(std::floor((screen.y - view.inner.min.y) / layout.lineHeight));
  const size_t index = static_cast<size_t>(std::clamp(firstLine_ + row, 0, static_cast<int>(layout.lines.size()) - 1));
  const TextLine& line = layout.lines[index];
  // A wrapped line's last boundary is where the next line starts; the caret stays before it.
  const bool wrapped = index + 1 < layout.lines.size() && layout.lines[index + 1].begin == line.end;
  const size_t stops = line.carets.size() - (wrapped && line.end > line.begin ? 1 : 0);
  const float x = screen.x - view.inner.min.x;
  size_t best = 0;
  // On a tie the earlier boundary stays, as only a strictly nearer one replaces it.
  for (size_t k = 1; k < stops; ++k)
    if (std::abs(line.carets[k] - x) < std::abs(line.carets[best] - x)) best = k;
  return line.begin + best;
}

size_t UiTextArea::LineMove(const View& view, EditKey key, size_t caret) const {
  const TextLayout& layout = *view.layout;
  const size_t index = layout.LineOfCaret(caret);
  const TextLine& line = layout.lines[index];
  const bool wrapped = index + 1 < layout.lines.size() && layout.lines[index + 1].begin == line.end;
  switch (key) {
    case EditKey::Home: return line.begin;
    // On a wrapped line End stops one code point early, because line.end is already the start of
    // the next line.
    case EditKey::End: return wrapped && line.end > line.begin ? line.end - 1 : line.end;
    case EditKey::Up:
    case EditKey::Down: {
      const bool up = key == EditKey::Up;
      // Up from the first line goes to the start of the text, and Down from the last goes to its
      // end.
      if (up && index == 0) return 0;
      if (!up && index + 1 >= layout.lines.size()) return layout.text.size();
      const size_t target = up ? index - 1 : index + 1;
      // Where the caret sits now, moved a line: the nearest boundary of that line.
      const float y = view.inner.min.y + (static_cast<float>(static_cast<int>(target) - firstLine_) + 0.5f) * layout.lineHeight;
      return CaretAt(view, {view.inner.min.x + CaretX(line, caret), y});
    }
    default: return caret;
  }
}

void UiTextArea::Apply(TextEditBuffer& buffer, const EditKeyPress& press, const std::optional<View>& view) const {
  switch (press.key) {
    case EditKey::Left: return buffer.Step(-1, press.shift);
    case EditKey::Right: return buffer.Step(1, press.shift);
    case EditKey::Up:
    case EditKey::Down:
    case EditKey::Home:
    case EditKey::End:
      if (view) buffer.MoveTo(LineMove(*view, press.key, buffer.caret()), press.shift);
      return;
    case EditKey::Delete: buffer.DeleteForward(); return;
    case EditKey::SelectAll: return buffer.SelectAll();
    case EditKey::Copy:
      if (buffer.HasSelection()) SetClipboardText(EncodeUtf8(buffer.Selected()));
      return;
    case EditKey::Cut:
      // The selection is removed only once the clipboard has taken it, so a failed copy loses no
      // text. Inserting nothing replaces the selection with nothing.
      if (buffer.HasSelection() && SetClipboardText(EncodeUtf8(buffer.Selected()))) buffer.Insert(U"");
      return;
    case EditKey::Paste: buffer.Insert(MultilineEntryText(DecodeUtf8(ClipboardText()))); return;
  }
}

bool UiTextArea::ApplyEdits(const Input& input) {
  const bool typing = input.BackspacePresses() > 0 || !input.TypedText().empty() || input.SubmitDown();
  if (!typing && input.EditKeys().empty()) return false;
  // Checked before anything is applied, so refused typed text also drops the backspaces and
  // editing keys of the same call.
  if (!IsValidUtf8(input.TypedText())) {
    LogError("text area " + object().name() + ": refused typed text that is not UTF-8");
    return false;
  }
  // One buffer collects all edits of the call and Take runs once at the end, so listeners hear of
  // at most one change.
  TextEditBuffer buffer(DecodeUtf8(text), caret_, anchor_, Limit(characterLimit));
  for (int i = 0; i < input.BackspacePresses(); ++i) buffer.DeleteBackward();
  if (!input.TypedText().empty()) buffer.Insert(MultilineEntryText(DecodeUtf8(input.TypedText())));
  if (input.SubmitDown()) buffer.Insert(U"\n");
  for (const EditKeyPress& press : input.EditKeys()) {
    // Moves by line read the layout of the text as it stands after the edits before them.
    std::optional<View> view;
    if (press.key == EditKey::Up || press.key == EditKey::Down || press.key == EditKey::Home || press.key == EditKey::End)
      view = ViewOf(EncodeUtf8(buffer.text()));
    Apply(buffer, press, view);
  }
  Take(buffer);
  return false;
}

void UiTextArea::Take(const TextEditBuffer& buffer) {
  std::string next = EncodeUtf8(buffer.text());
  // Compared before the move, which overwrites the old text. Caret, blink time and scroll are
  // updated before the listeners run, so a callback sees the finished state; a mere caret move
  // calls none.
  const bool changed = next != text;
  text = std::move(next);
  caret_ = buffer.caret();
  anchor_ = buffer.anchor();
  caretMovedAt_ = world().time().unscaledTime;
  KeepCaretInView();
  if (changed) changed_.Call(text);
}

void UiTextArea::EndEdit() { editEnded_.Call(text); }

void UiTextArea::Focus() {
  if (!interactable) return;
  if (auto* events = UiEventSystem::Of(world())) events->Focus(*this);
}

void UiTextArea::OnUiClick(const UiPointerEvent&) { Focus(); }

void UiTextArea::OnUiPointerDown(const UiPointerEvent& event) {
  if (!interactable) return;
  Focus();
  // Equal anchor and caret leave an empty selection. Both are computed before Select runs, which
  // may scroll the view.
  if (auto view = CurrentView()) Select(CaretAt(*view, event.position), CaretAt(*view, event.position));
  caretMovedAt_ = world().time().unscaledTime;
}

void UiTextArea::OnDragStart(const UiPointerEvent& event) {
  if (!interactable) return;
  // The selection is anchored where the press began, not where the pointer is once the drag is
  // recognised.
  if (auto view = CurrentView()) anchor_ = std::min(CaretAt(*view, event.pressPosition), DecodeUtf8(text).size());
}

void UiTextArea::OnDragMove(const UiPointerEvent& event) {
  if (!interactable) return;
  // Select scrolls to the caret, so dragging past the top or bottom edge brings further lines into
  // view.
  if (auto view = CurrentView()) Select(anchor_, CaretAt(*view, event.position));
}

void UiTextArea::OnUiScroll(const UiScrollEvent& event) {
  ScrollToLine(firstLine_ - static_cast<int>(std::lround(event.steps * kLinesPerWheelStep)));
}

void UiTextArea::AppendDraws(const Camera&, DrawList& out) const {
  std::optional<View> view = CurrentView();
  const float alpha = VisibleColor().a;
  if (!view || alpha <= 0) return;
  const TextLayout& layout = *view->layout;
  const float lineHeight = layout.lineHeight;
  const float width = view->inner.max.x - view->inner.min.x;
  const int lines = static_cast<int>(layout.lines.size());
  const int last = std::min(lines, firstLine_ + view->visibleLines);
  auto lineTop = [&](int i) { return view->inner.min.y + static_cast<float>(i - firstLine_) * lineHeight; };
  auto drawLine = [&](const std::string& utf8, int i, Color shown) {
    // One em of slack: the line was wrapped to the width already and must not wrap again.
    DrawText line{utf8, {view->inner.min.x, lineTop(i)}, {view->inner.min.x + width + view->pixelSize, lineTop(i) + lineHeight},
                  view->pixelSize, shown, TextAlign::Left, language};
    out.Add(std::move(line));
  };
  if (text.empty() && !placeholder.empty()) {
    Color hint = placeholderColor;
    // Dividing by the graphic's own alpha leaves just the fading VisibleColor adds: with own alpha
    // 0.5 and visible alpha 0.25, a hint of 0.4 becomes 0.2. The lower bound avoids division by
    // zero.
    hint.a *= alpha / std::max(color.a, 1e-6f);
    drawLine(placeholder, firstLine_, hint);
  }
  const size_t selStart = SelectionStart(), selEnd = SelectionEnd();
  for (int i = firstLine_; i < last; ++i) {
    const TextLine& line = layout.lines[static_cast<size_t>(i)];
    if (selEnd > line.begin && selStart <= line.end && selStart != selEnd) {
      float x0 = CaretX(line, std::max(selStart, line.begin));
      float x1 = CaretX(line, std::min(selEnd, line.end));
      if (selEnd > line.end) x1 += view->pixelSize * 0.3f;  // the line break is selected too
      Color shade = selectionColor;
      shade.a *= alpha / std::max(color.a, 1e-6f);
      if (x1 > x0) out.Add(DrawRect{{view->inner.min.x + x0, lineTop(i)}, {view->inner.min.x + x1, lineTop(i) + lineHeight}, shade, 0, ""});
    }
    if (line.end > line.begin) drawLine(EncodeUtf8(std::u32string_view(layout.text).substr(line.begin, line.end - line.begin)), i, VisibleColor());
  }
  const double sinceMove = world().time().unscaledTime - caretMovedAt_;
  // The caret shows for the first 0.6 of each period counted from its last move: 1.7 after the
  // move the remainder is 0.7, so it is hidden.
  if (!IsFocused() || std::fmod(sinceMove, kBlinkPeriod) >= kBlinkShown) return;
  const int caretLine = static_cast<int>(layout.LineOfCaret(caret_));
  if (caretLine < firstLine_ || caretLine >= last) return;
  const float x = view->inner.min.x + CaretX(layout.lines[static_cast<size_t>(caretLine)], caret_);
  // The width follows the text size but never drops below 1.5 pixels: 56 pixel text gets 3.36,
  // centred on the boundary.
  const float w = std::max(1.5f, view->pixelSize * 0.06f);
  out.Add(DrawRect{{x - w * 0.5f, lineTop(caretLine)}, {x + w * 0.5f, lineTop(caretLine) + lineHeight}, VisibleColor(), 0, ""});
}

}  // namespace eng
