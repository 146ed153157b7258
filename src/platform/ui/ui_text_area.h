#pragma once
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/input/input.h"
#include "platform/render/draw_list.h"
#include "platform/ui/ui_box.h"
#include "platform/ui/ui_editable.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_listeners.h"

namespace eng {

class TextEditBuffer;
struct TextLayout;

// A multi-line text entry that draws its own text (in the graphic's colour), selection and
// caret inside its rect less `padding`, wrapped at that width as every text is.
//
// - A press places the caret and focuses it; a drag selects; the wheel scrolls three lines a
//   step; the view follows the caret.
// - While focused, each frame: backspaces, typed text, enter (a line break), then the editing
//   keys in the order pressed: arrows (with shift: select), Home and End of the line, Delete,
//   select all, copy, cut and paste through the clipboard.
// - Pasted and typed text keeps its line breaks (\r\n becomes \n), tabs become spaces, other
//   control characters are dropped; text that is not UTF-8 is refused (logged). The limit
//   counts code points.
// - Read the text with Text(), write it with SetText(): `text` is the scene data's start.
class UiTextArea : public UiGraphic,
                   public UiClickHandler,
                   public UiPointerDownHandler,
                   public UiDragHandler,
                   public UiScrollHandler,
                   public UiEditable {
 public:
  std::string text;
  std::string placeholder;  // shown while the text is empty
  float size = 28;          // canvas units
  int language = 3;
  float padding = 12;  // canvas units between the rect and the text
  int characterLimit = 0;  // code points; 0: no limit
  bool interactable = true;
  Color placeholderColor{1, 1, 1, 0.4f};
  Color selectionColor{0.45f, 0.65f, 1, 0.35f};

  const std::string& Text() const { return text; }
  // The caret goes to the end and the view to the top; refused (logged) when not UTF-8.
  bool SetText(std::string value);
  // Code point indices into the text.
  size_t Caret() const { return caret_; }
  size_t SelectionStart() const { return std::min(caret_, anchor_); }
  size_t SelectionEnd() const { return std::max(caret_, anchor_); }
  std::string SelectedText() const;
  void Select(size_t anchor, size_t caret);
  void SelectAll();
  bool IsFocused() const;

  // Lines of the wrapped text at the current screen size, and which of them show.
  int LineCount() const;
  int VisibleLineCount() const;
  int FirstVisibleLine() const { return firstLine_; }
  void ScrollToLine(int line);

  // Text changes, by editing or SetText.
  void AddChangeListener(Component& owner, std::function<void(const std::string&)> callback) {
    changed_.Add(owner, std::move(callback));
  }
  void AddEndEditListener(Component& owner, std::function<void(const std::string&)> callback) {
    editEnded_.Add(owner, std::move(callback));
  }

  void OnCreate() override;
  void AppendDraws(const Camera& camera, DrawList& out) const override;

  void OnUiClick(const UiPointerEvent& event) override;
  void OnUiPointerDown(const UiPointerEvent& event) override;
  void OnDragStart(const UiPointerEvent& event) override;
  void OnDragMove(const UiPointerEvent& event) override;
  void OnDragEnd(const UiPointerEvent&) override {}
  void OnUiScroll(const UiScrollEvent& event) override;

  bool AcceptsEdits() const override { return interactable; }
  bool ApplyEdits(const Input& input) override;
  void EndEdit() override;

 private:
  // The text as laid out now: the inner rect in screen pixels and the layout in it.
  struct View {
    std::shared_ptr<const TextLayout> layout;
    UiBox inner;
    float pixelSize = 0;
    int visibleLines = 1;
  };
  std::optional<View> CurrentView() const { return ViewOf(text); }
  std::optional<View> ViewOf(const std::string& utf8) const;
  size_t CaretAt(const View& view, Vec2 screen) const;
  // Arrows up and down, Home and End: caret targets that need the layout.
  size_t LineMove(const View& view, EditKey key, size_t caret) const;
  void Apply(TextEditBuffer& buffer, const EditKeyPress& press, const std::optional<View>& view) const;
  void Take(const TextEditBuffer& buffer);
  void KeepCaretInView();
  void Focus();

  size_t caret_ = 0;
  size_t anchor_ = 0;
  int firstLine_ = 0;
  double caretMovedAt_ = 0;  // unscaled time; the caret shows solid right after a move
  UiListeners<const std::string&> changed_;
  UiListeners<const std::string&> editEnded_;
};

}  // namespace eng
