#pragma once
#include "ui/level_list_filler.h"
#include "ui/snap_list_view.h"
#include "ui/snap_scroller.h"

namespace game {

class LevelScrollViewCell;

using LevelScrollViewContext = SnapListContext<LevelScrollViewCell>;

// The list view of a stage list.
class LevelScrollView : public SnapListView<LevelScrollViewCell, LevelCellDto, ScrollPositionController> {};

// One pooled cell of a stage list; its stage item takes the record's stage name.
class LevelScrollViewCell : public SnapListCell<LevelScrollView, LevelCellDto> {
 protected:
  void ShowOnItem(const LevelCellDto& record) override;
};

}  // namespace game
