#include "ui/level_scroll_view.h"

#include "platform/anim/animator.h"
#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/ui/ui_rect.h"
#include "ui/data_names.h"
#include "ui/item_level.h"
#include "ui/snap_scroller.h"

namespace game {

namespace {

constexpr float kPressedScroll = 0.4f;

// The nearest list view at or above the object.
template <class View>
View* ViewAbove(eng::GameObject* at) {
  for (; at; at = at->parent())
    if (auto* view = at->GetComponent<View>()) return view;
  return nullptr;
}

}  // namespace

void LevelScrollView::OnCreate() {
  eng::UiListView::OnCreate();
  eng::Handle<LevelScrollView> self(this);
  context_.OnPressedCell = [self](LevelScrollViewCell& cell) {
    if (LevelScrollView* view = self.get()) view->OnPressedCell(cell);
  };
  if (ScrollPositionController* scroller = scrollPositionController.get())
    scroller->OnUpdatePosition.Add(*this, [self](float position) {
      if (LevelScrollView* view = self.get()) view->SetScrollPosition(position);
    });
}

void LevelScrollView::UpdateData(const std::vector<LevelCellDto>& list) {
  SetRecords(list);
  if (ScrollPositionController* scroller = scrollPositionController.get())
    scroller->SetDataCount(static_cast<int>(list.size()));
  Refresh();
}

void LevelScrollView::OnPressedCell(LevelScrollViewCell& cell) {
  if (ScrollPositionController* scroller = scrollPositionController.get()) scroller->ScrollTo(cell.DataIndex(), kPressedScroll);
  context_.SelectedIndex = cell.DataIndex();
  Refresh();
}

LevelScrollViewContext* LevelScrollViewCell::Context() const {
  LevelScrollView* view = ViewAbove<LevelScrollView>(object().parent());
  return view ? &view->context() : nullptr;
}

void LevelScrollViewCell::OnFirstFrame() {
  if (auto* rect = object().GetComponent<eng::UiRect>()) rect->StretchOverParent();
  // A cell placed before its first frame keeps its place.
  UpdatePosition(placed_ ? place_ : 0);
  if (eng::UiButton* pressed = button.get()) pressed->AddListener(*this, [this] { OnPressedCell(); });
}

void LevelScrollViewCell::OnPressedCell() {
  if (LevelScrollViewContext* context = Context(); context && context->OnPressedCell) context->OnPressedCell(*this);
}

void LevelScrollViewCell::ShowRecord(int index, const LevelCellDto& record) {
  index_ = index;
  UpdateContent(record);
}

void LevelScrollViewCell::UpdatePosition(float place) {
  place_ = place;
  placed_ = true;
  auto* animator = object().GetComponent<eng::Animator>();
  if (!animator) return;
  animator->Play(states::kScroll, -1, place);
  animator->SetSpeed(0);
}

void LevelScrollViewCell::UpdateContent(const LevelCellDto& record) {
  if (eng::UiText* label = message.get()) label->text = record.Message;
  auto* item = object().GetComponent<ItemLevel>();
  const eng::GameObject* scrollView = object().parent();
  const eng::GameObject* list = scrollView ? scrollView->parent() : nullptr;
  if (!item || !list) return;
  if (list->name() == objects::kNormalList || list->name() == objects::kHideList) {
    item->nameLevel = record.Message;
  } else if (list->name() == objects::kHardList) {
    item->nameLevel = record.nameLevel;
  }
  item->ChangeItemCheck();
}

RS_REGISTER_COMPONENT(LevelScrollView, "LevelScrollView") {
  eng::DescribeListViewFields(t);
  t.Field("scrollPositionController", &LevelScrollView::scrollPositionController);
}

RS_REGISTER_COMPONENT(LevelScrollViewCell, "LevelScrollViewCell") {
  t.Field("message", &LevelScrollViewCell::message);
  t.Field("button", &LevelScrollViewCell::button);
}

}  // namespace game
