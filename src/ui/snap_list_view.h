#pragma once
#include <functional>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/handle.h"
#include "platform/object.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_list_cell.h"
#include "platform/ui/ui_list_view.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "ui/data_names.h"

namespace game {

// What the cells of one snapping list share: the press callback and the cell pressed last.
template <class Cell>
struct SnapListContext {
  std::function<void(Cell&)> OnPressedCell;
  int SelectedIndex = -1;
};

// The list view of a snapping list (the stage lists, the menu carousels): its pooled cells
// follow its scroller's position, and a pressed cell has the scroller ease to it in 0.4 s.
template <class ListCell, class ListRecord, class ListScroller>
class SnapListView : public eng::UiListView {
 public:
  using CellType = ListCell;

  eng::Handle<ListScroller> scrollPositionController;

  void OnCreate() override {
    eng::UiListView::OnCreate();
    eng::Handle<SnapListView> self(this);
    context_.OnPressedCell = [self](ListCell& cell) {
      if (SnapListView* view = self.get()) view->OnPressedCell(cell);
    };
    if (ListScroller* scroller = scrollPositionController.get())
      scroller->OnUpdatePosition.Add(*this, [self](float position) {
        if (SnapListView* view = self.get()) view->SetScrollPosition(position);
      });
  }

  SnapListContext<ListCell>& context() { return context_; }

  void UpdateData(const std::vector<ListRecord>& list) {
    SetRecords(list);
    if (ListScroller* scroller = scrollPositionController.get()) scroller->SetDataCount(static_cast<int>(list.size()));
    Refresh();
  }

  void OnPressedCell(ListCell& cell) {
    constexpr float kPressedScroll = 0.4f;
    if (ListScroller* scroller = scrollPositionController.get()) scroller->ScrollTo(cell.DataIndex(), kPressedScroll);
    context_.SelectedIndex = cell.DataIndex();
    Refresh();
  }

 private:
  SnapListContext<ListCell> context_;
};

// One pooled cell of a snapping list, posed by its place in the view through the animator's
// "scroll" state sampled at speed 0. Its label shows the record's Message; what the cell's own
// item takes of the record is the concrete cell's.
template <class View, class Record>
class SnapListCell : public eng::Component, public eng::UiTypedListCell<Record> {
 public:
  eng::Handle<eng::UiText> message;  // the label
  eng::Handle<eng::UiButton> button;

  void OnFirstFrame() override {
    if (auto* rect = object().GetComponent<eng::UiRect>()) rect->StretchOverParent();
    // A cell placed before its first frame keeps its place.
    UpdatePosition(placed_ ? place_ : 0);
    if (eng::UiButton* pressed = button.get()) pressed->AddListener(*this, [this] { OnPressedCell(); });
  }

  void ShowRecord(int index, const Record& record) override {
    index_ = index;
    UpdateContent(record);
  }
  void SetPlace(float place) override { UpdatePosition(place); }

  void UpdatePosition(float place) {
    place_ = place;
    placed_ = true;
    auto* animator = object().GetComponent<eng::Animator>();
    if (!animator) return;
    animator->Play(states::kScroll, -1, place);
    animator->SetSpeed(0);
  }

  void UpdateContent(const Record& record) {
    if (eng::UiText* label = message.get()) label->text = record.Message;
    ShowOnItem(record);
  }

  void OnPressedCell() {
    View* view = ViewAbove();
    if (view && view->context().OnPressedCell) view->context().OnPressedCell(static_cast<typename View::CellType&>(*this));
  }

  int DataIndex() const { return index_; }

 protected:
  // What the cell's own item takes of the record, by the list the cell is in.
  virtual void ShowOnItem(const Record& record) = 0;

  // The list object the cell's view sits in (the cell's grandparent), or nullptr.
  const eng::GameObject* List() const {
    const eng::GameObject* scrollView = object().parent();
    return scrollView ? scrollView->parent() : nullptr;
  }

 private:
  // The nearest list view at or above the cell's parent.
  View* ViewAbove() const {
    for (eng::GameObject* at = object().parent(); at; at = at->parent())
      if (auto* view = at->GetComponent<View>()) return view;
    return nullptr;
  }

  int index_ = -1;
  float place_ = 0;
  bool placed_ = false;
};

// The shared fields of a registered list view type.
template <class T>
void DescribeSnapListViewFields(eng::TypeBuilder<T>& t) {
  eng::DescribeListViewFields(t);
  using ScrollerRef = decltype(T::scrollPositionController);
  t.Field("scrollPositionController", static_cast<ScrollerRef T::*>(&T::scrollPositionController));
}

// The shared fields of a registered cell type.
template <class T>
void DescribeSnapListCellFields(eng::TypeBuilder<T>& t) {
  t.Field("message", static_cast<eng::Handle<eng::UiText> T::*>(&T::message));
  t.Field("button", static_cast<eng::Handle<eng::UiButton> T::*>(&T::button));
}

}  // namespace game
