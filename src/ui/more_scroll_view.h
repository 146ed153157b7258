#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_list_cell.h"
#include "platform/ui/ui_list_view.h"
#include "platform/ui/ui_text.h"

namespace game {

class MoreScrollViewCell;
class MorePositionController;

// One cell record of a menu carousel: its label and its index in the list.
struct MoreCellDto {
  std::string Message;
  int nameNum = 0;
};

struct MoreScrollViewContext {
  std::function<void(MoreScrollViewCell&)> OnPressedCell;
  int SelectedIndex = -1;
};

// The list view of a menu carousel (the main menu's modes, the creator menu's entries).
class MoreScrollView : public eng::UiListView {
 public:
  eng::Handle<MorePositionController> scrollPositionController;

  void OnCreate() override;
  MoreScrollViewContext& context() { return context_; }
  void UpdateData(const std::vector<MoreCellDto>& list);
  void OnPressedCell(MoreScrollViewCell& cell);

 private:
  MoreScrollViewContext context_;
};

// One pooled cell of a menu carousel, posed by its place through the "scroll" state.
class MoreScrollViewCell : public eng::Component, public eng::UiTypedListCell<MoreCellDto> {
 public:
  eng::Handle<eng::UiText> message;
  eng::Handle<eng::UiButton> button;

  void OnFirstFrame() override;
  void ShowRecord(int index, const MoreCellDto& record) override;
  void SetPlace(float place) override { UpdatePosition(place); }
  void UpdatePosition(float place);
  void UpdateContent(const MoreCellDto& record);
  void OnPressedCell();
  int DataIndex() const { return index_; }

 private:
  int index_ = -1;
  float place_ = 0;
  bool placed_ = false;
};

// The main menu's mode carousel filler: classic, endless and challenge in the player's language.
class MainPanelSV : public eng::Component {
 public:
  std::vector<MoreCellDto> cellData;
  eng::Handle<MoreScrollView> scrollView;
  eng::Handle<MorePositionController> spc;
  std::vector<std::string> vsName;

  void OnFirstFrame() override;
};

// The creator menu's carousel filler: its five entries, as they stand in every language.
class MorePanelSV : public eng::Component {
 public:
  std::vector<MoreCellDto> cellData;
  eng::Handle<MoreScrollView> scrollView;
  eng::Handle<MorePositionController> spc;
  std::vector<std::string> vsName;

  void OnFirstFrame() override;
};

}  // namespace game
