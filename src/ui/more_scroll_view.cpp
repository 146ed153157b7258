#include "ui/more_scroll_view.h"

#include <array>

#include "platform/anim/animator.h"
#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/ui/ui_rect.h"
#include "ui/data_names.h"
#include "ui/language_change.h"
#include "ui/main_item.h"
#include "ui/snap_scroller.h"

namespace game {

namespace {

constexpr float kPressedScroll = 0.4f;
constexpr std::string_view kModeKeys[] = {"经典", "休闲", "挑战"};
// The creator menu's entries, the same in every language.
constexpr std::array<std::string_view, 5> kCreatorEntries = {"指定", "挑战", "浏览", "无尽", "编辑"};

MoreScrollView* ViewAbove(eng::GameObject* at) {
  for (; at; at = at->parent())
    if (auto* view = at->GetComponent<MoreScrollView>()) return view;
  return nullptr;
}

}  // namespace

void MoreScrollView::OnCreate() {
  eng::UiListView::OnCreate();
  eng::Handle<MoreScrollView> self(this);
  context_.OnPressedCell = [self](MoreScrollViewCell& cell) {
    if (MoreScrollView* view = self.get()) view->OnPressedCell(cell);
  };
  if (MorePositionController* scroller = scrollPositionController.get())
    scroller->OnUpdatePosition.Add(*this, [self](float position) {
      if (MoreScrollView* view = self.get()) view->SetScrollPosition(position);
    });
}

void MoreScrollView::UpdateData(const std::vector<MoreCellDto>& list) {
  SetRecords(list);
  if (MorePositionController* scroller = scrollPositionController.get()) scroller->SetDataCount(static_cast<int>(list.size()));
  Refresh();
}

void MoreScrollView::OnPressedCell(MoreScrollViewCell& cell) {
  if (MorePositionController* scroller = scrollPositionController.get()) scroller->ScrollTo(cell.DataIndex(), kPressedScroll);
  context_.SelectedIndex = cell.DataIndex();
  Refresh();
}

void MoreScrollViewCell::OnFirstFrame() {
  if (auto* rect = object().GetComponent<eng::UiRect>()) rect->StretchOverParent();
  UpdatePosition(placed_ ? place_ : 0);
  if (eng::UiButton* pressed = button.get()) pressed->AddListener(*this, [this] { OnPressedCell(); });
}

void MoreScrollViewCell::OnPressedCell() {
  MoreScrollView* view = ViewAbove(object().parent());
  if (view && view->context().OnPressedCell) view->context().OnPressedCell(*this);
}

void MoreScrollViewCell::ShowRecord(int index, const MoreCellDto& record) {
  index_ = index;
  UpdateContent(record);
}

void MoreScrollViewCell::UpdatePosition(float place) {
  place_ = place;
  placed_ = true;
  auto* animator = object().GetComponent<eng::Animator>();
  if (!animator) return;
  animator->Play(states::kScroll, -1, place);
  animator->SetSpeed(0);
}

void MoreScrollViewCell::UpdateContent(const MoreCellDto& record) {
  if (eng::UiText* label = message.get()) label->text = record.Message;
  const eng::GameObject* scrollView = object().parent();
  const eng::GameObject* list = scrollView ? scrollView->parent() : nullptr;
  if (!list) return;
  if (list->name() == objects::kMainMenuList)
    if (auto* item = object().GetComponent<MainItem>()) item->ClickName = record.nameNum;
  if (list->name() == objects::kMoreList)
    if (auto* item = object().GetComponent<MoreItem>()) item->ClickName = record.nameNum;
}

void MainPanelSV::OnFirstFrame() {
  LanguageChange* language = LanguageChange::Instance();
  vsName.clear();
  for (std::string_view key : kModeKeys) vsName.push_back(language ? language->Change(key) : std::string(key));
  const auto scrollers = object().GetComponentsInChildren<MorePositionController>(true);
  spc = scrollers.empty() ? nullptr : scrollers.front();
  cellData.clear();
  for (int i = 0; i < static_cast<int>(vsName.size()); ++i) cellData.push_back({vsName[static_cast<std::size_t>(i)], i});
  if (MoreScrollView* view = scrollView.get()) view->UpdateData(cellData);
}

void MorePanelSV::OnFirstFrame() {
  vsName.assign(kCreatorEntries.begin(), kCreatorEntries.end());
  const auto scrollers = object().GetComponentsInChildren<MorePositionController>(true);
  spc = scrollers.empty() ? nullptr : scrollers.front();
  cellData.clear();
  for (int i = 0; i < static_cast<int>(vsName.size()); ++i) cellData.push_back({vsName[static_cast<std::size_t>(i)], i});
  if (MoreScrollView* view = scrollView.get()) view->UpdateData(cellData);
}

RS_REGISTER_COMPONENT(MorePanelSV, "MorePanelSV") { t.Field("scrollView", &MorePanelSV::scrollView); }

RS_REGISTER_COMPONENT(MoreScrollView, "MoreScrollView") {
  eng::DescribeListViewFields(t);
  t.Field("scrollPositionController", &MoreScrollView::scrollPositionController);
}
RS_REGISTER_COMPONENT(MoreScrollViewCell, "MoreScrollViewCell") {
  t.Field("message", &MoreScrollViewCell::message);
  t.Field("button", &MoreScrollViewCell::button);
}
RS_REGISTER_COMPONENT(MainPanelSV, "MainPanelSV") { t.Field("scrollView", &MainPanelSV::scrollView); }

}  // namespace game
