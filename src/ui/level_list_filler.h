#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"

namespace game {

class LevelScrollView;
class ScrollPositionController;

// One cell record of a stage list: the label and, for cells added after a win and for
// challenge cells, the stage name.
struct LevelCellDto {
  std::string Message;
  std::string nameLevel;
};

// What the three stage list fillers share: the list's cell records, handed to its list view,
// and the counter of open stages that a win raises by one, never beyond the list. Every
// counter read from the store is held within its list.
class LevelListFiller : public eng::Component {
 public:
  std::vector<LevelCellDto> cellData;
  eng::Handle<LevelScrollView> scrollView;  // the list view showing the cells
  eng::Handle<ScrollPositionController> spc;  // the first scroller below the filler
  int tempCount = 0;                         // the counter value last read

 protected:
  // The counter as stored, kept in tempCount; true while the list may still grow by one.
  bool MayGrow(std::string_view counter, const std::vector<std::string>& names);
  void UpdateData();
  void TakeScroller();
};

// The classic list ("AllOpenScene", ManagerGame::scenes).
class LevelScene : public LevelListFiller {
 public:
  static LevelScene* Instance() { return instance_.get(); }
  void OnCreate() override { instance_ = this; }
  void OnFirstFrame() override;
  // After a win: one more classic stage open, `next` appended.
  void addData(const std::string& next);

 private:
  static inline eng::Handle<LevelScene> instance_;
};

// The challenge list ("AllHardOpenScene", ManagerGame::hardScene); labels drop the key's "h".
class HardPanelSV : public LevelListFiller {
 public:
  static HardPanelSV* Instance() { return instance_.get(); }
  void OnCreate() override { instance_ = this; }
  void OnFirstFrame() override;
  void addData(const std::string& next);

 private:
  static inline eng::Handle<HardPanelSV> instance_;
};

// The hidden list ("AllHideOpenScene", ManagerGame::allHiddenScenes, within "AllowOpenHide").
// Perfect classic clears earn hidden stages ("AllowOpenHide"); wins of hidden stages open them
// ("AllHideOpenScene"); the list shows the stage after the last one won while the allowance
// lasts.
class HiddenLevelScene : public LevelListFiller {
 public:
  static HiddenLevelScene* Instance() { return instance_.get(); }
  int PerfectCount = 0;
  int allowOpenHide = 0;  // hidden stages the perfect classic clears have earned

  void OnCreate() override { instance_ = this; }
  // The recount, then the rules that rebuild the list, each time the list is shown.
  void OnActivated() override;
  void OnFirstFrame() override;
  void addData(const std::string& next);
  // After a first perfect clear: the recount, then one more cell when the last opened hidden
  // stage is won and more are earned.
  void CheckPerfect();

 private:
  static inline eng::Handle<HiddenLevelScene> instance_;

  // Counts the perfect classic stages against the unlock thresholds into "AllowOpenHide" and
  // opens the first hidden stage once one is earned.
  void Recount();
  bool RebuildWhenLastWonAndAllowed();
  bool RebuildWhenLastWonAndMoreAllowed();
  bool RebuildWhenNextToLastWon();
  bool RebuildWhenFirstNotWon();
  void ShowFirst(std::size_t count);
};

}  // namespace game
