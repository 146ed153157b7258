#pragma once
#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_list_cell.h"
#include "platform/ui/ui_list_view.h"
#include "platform/ui/ui_text.h"
#include "ui/level_list_filler.h"

namespace game {

class LevelScrollViewCell;
class ScrollPositionController;

// What the cells of one stage list share: the press callback and the cell pressed last.
struct LevelScrollViewContext {
  std::function<void(LevelScrollViewCell&)> OnPressedCell;
  int SelectedIndex = -1;
};

// The list view of a stage list: the pooled cells placed by its scroller's position.
class LevelScrollView : public eng::UiListView {
 public:
  eng::Handle<ScrollPositionController> scrollPositionController;

  void OnCreate() override;

  LevelScrollViewContext& context() { return context_; }
  void UpdateData(const std::vector<LevelCellDto>& list);
  // A cell's press: the scroller eases to it in 0.4 s and remembers it.
  void OnPressedCell(LevelScrollViewCell& cell);

 private:
  LevelScrollViewContext context_;
};

// One pooled cell of a stage list, posed by its place in the view through the animator's
// "scroll" state sampled at speed 0.
class LevelScrollViewCell : public eng::Component, public eng::UiTypedListCell<LevelCellDto> {
 public:
  eng::Handle<eng::UiText> message;  // the label
  eng::Handle<eng::UiButton> button;

  void OnFirstFrame() override;

  void ShowRecord(int index, const LevelCellDto& record) override;
  void SetPlace(float place) override { UpdatePosition(place); }

  void UpdatePosition(float place);
  void UpdateContent(const LevelCellDto& record);
  void OnPressedCell();
  int DataIndex() const { return index_; }

 private:
  LevelScrollViewContext* Context() const;

  int index_ = -1;
  float place_ = 0;
  bool placed_ = false;
};

}  // namespace game
