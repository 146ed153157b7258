#pragma once
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "ui/snap_list_view.h"
#include "ui/snap_scroller.h"

namespace game {

class MoreScrollViewCell;

// One cell record of a menu carousel: its label and its index in the list.
struct MoreCellDto {
  std::string Message;
  int nameNum = 0;
};

using MoreScrollViewContext = SnapListContext<MoreScrollViewCell>;

// The list view of a menu carousel (the main menu's modes, the creator menu's entries).
class MoreScrollView : public SnapListView<MoreScrollViewCell, MoreCellDto, MorePositionController> {};

// One pooled cell of a menu carousel; its menu item takes the record's index.
class MoreScrollViewCell : public SnapListCell<MoreScrollView, MoreCellDto> {
 protected:
  void ShowOnItem(const MoreCellDto& record) override;
};

// What the two carousel fillers share: their entries, numbered in order, handed to the list
// view.
class MoreListFiller : public eng::Component {
 public:
  std::vector<MoreCellDto> cellData;
  eng::Handle<MoreScrollView> scrollView;
  eng::Handle<MorePositionController> spc;  // the first scroller below the filler
  std::vector<std::string> vsName;          // the entries' labels

 protected:
  void Fill();
};

// The main menu's mode carousel filler: classic, endless and challenge in the player's language.
class MainPanelSV : public MoreListFiller {
 public:
  void OnFirstFrame() override;
};

// The creator menu's carousel filler: its five entries, as they stand in every language.
class MorePanelSV : public MoreListFiller {
 public:
  void OnFirstFrame() override;
};

}  // namespace game
