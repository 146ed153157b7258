/*
 * Fills two menu carousels and tells each menu item which entry it stands for. On its first frame
 * a filler sets its labels, then the shared Fill turns them into numbered records and hands them
 * to the list view. When a cell shows a record, it passes the number on to the item beside it.
 */
#include "ui/more_scroll_view.h"

#include <array>

#include "platform/component_type.h"
#include "platform/object.h"
#include "ui/data_names.h"
#include "ui/language_change.h"
#include "ui/main_item.h"

namespace game {

namespace {

// These keys go through Say before display. Their order fixes the index each item receives,
// starting at 0.
constexpr std::string_view kModeKeys[] = {"经典", "休闲", "挑战"};
// The creator menu's entries, the same in every language.
constexpr std::array<std::string_view, 5> kCreatorEntries = {"指定", "挑战", "浏览", "无尽", "编辑"};

}  // namespace

// Both carousels use this cell type, so the name of the owning list decides which item component
// takes the index.
void MoreScrollViewCell::ShowOnItem(const MoreCellDto& record) {
  const eng::GameObject* list = List();
  if (!list) return;
  if (list->name() == objects::kMainMenuList)
    if (auto* item = object().GetComponent<MainItem>()) item->ClickName = record.nameNum;
  if (list->name() == objects::kMoreList)
    if (auto* item = object().GetComponent<MoreItem>()) item->ClickName = record.nameNum;
}

void MoreListFiller::Fill() {
  const auto scrollers = object().GetComponentsInChildren<MorePositionController>(true);
  spc = scrollers.empty() ? nullptr : scrollers.front();
  cellData.clear();
  // The index is the label's position, so five labels give 0 to 4. Clearing the records first
  // keeps a refill from doubling them.
  for (int i = 0; i < static_cast<int>(vsName.size()); ++i) cellData.push_back({vsName[static_cast<std::size_t>(i)], i});
  if (MoreScrollView* view = scrollView.get()) view->UpdateData(cellData);
}

void MainPanelSV::OnFirstFrame() {
  vsName.clear();
  for (std::string_view key : kModeKeys) vsName.push_back(Say(key));
  Fill();
}

void MorePanelSV::OnFirstFrame() {
  vsName.assign(kCreatorEntries.begin(), kCreatorEntries.end());
  Fill();
}

RS_REGISTER_COMPONENT(MorePanelSV, "MorePanelSV") {
  // The member belongs to the base class, so its pointer is cast to the registered type.
  t.Field("scrollView", static_cast<eng::Handle<MoreScrollView> MorePanelSV::*>(&MoreListFiller::scrollView));
}

RS_REGISTER_COMPONENT(MoreScrollView, "MoreScrollView") { DescribeSnapListViewFields(t); }
RS_REGISTER_COMPONENT(MoreScrollViewCell, "MoreScrollViewCell") { DescribeSnapListCellFields(t); }
RS_REGISTER_COMPONENT(MainPanelSV, "MainPanelSV") {
  t.Field("scrollView", static_cast<eng::Handle<MoreScrollView> MainPanelSV::*>(&MoreListFiller::scrollView));
}

}  // namespace game
