/*
 * Builds the cell records of three stage lists from stored counters and the manager's stage names,
 * and extends them after wins. Each change to cellData is followed by UpdateData, which hands the
 * records to the list view. A win raises the stored counter first and then appends a cell. The
 * hidden list has a second counter, the allowance, which Recount derives from perfect classic
 * clears and which the rebuild rules compare with the opened count.
 */
#include "ui/level_list_filler.h"

#include <algorithm>

#include "core/manager_game.h"
#include "core/progress_keys.h"
#include "platform/component_type.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/services.h"
#include "ui/level_scroll_view.h"
#include "ui/snap_scroller.h"

namespace game {

namespace {

// The member pointer lets one function serve all three lists. The static empty list keeps the
// returned reference valid with no manager live; callers then fill nothing and cannot grow.
const std::vector<std::string>& NamesOf(std::vector<std::string> ManagerGame::*list) {
  static const std::vector<std::string> none;
  ManagerGame* manager = ManagerGame::Instance();
  return manager ? manager->*list : none;
}

// "h12" gives "12". The empty key is returned as it is because substr(1) on an empty string
// throws.
std::string ChallengeLabel(const std::string& key) { return key.empty() ? key : key.substr(1); }

// The record's presence counts as a win, whatever number it holds.
bool Won(const std::string& level) { return eng::Prefs().HasKey(progress::WinStarKey(level)); }

// The opened count n and the allowance A, read again for each rule, each within the list.
struct HiddenCounts {
  std::size_t opened, allowed;
};
HiddenCounts ReadHiddenCounts(const std::vector<std::string>& hidden) {
  return {progress::CounterWithin(eng::Prefs(), progress::kAllHideOpenScene, hidden),
          progress::CounterWithin(eng::Prefs(), progress::kAllowOpenHide, hidden)};
}

}  // namespace

// Both the counter and the shown cells must be short of the list: with 10 names a counter of 9 may
// grow, one of 10 may not. tempCount is set even when the answer is false, and callers store
// tempCount + 1.
bool LevelListFiller::MayGrow(std::string_view counter, const std::vector<std::string>& names) {
  tempCount = static_cast<int>(progress::CounterWithin(eng::Prefs(), counter, names));
  // Signed, so an empty list gives -1 and the test fails for a counter of 0; an unsigned
  // subtraction would wrap to a huge limit.
  const long long last = static_cast<long long>(names.size()) - 1;
  return tempCount <= last && cellData.size() < names.size();
}

void LevelListFiller::UpdateData() {
  if (LevelScrollView* view = scrollView.get()) view->UpdateData(cellData);
}

void LevelListFiller::TakeScroller() {
  const auto scrollers = object().GetComponentsInChildren<ScrollPositionController>(true);
  spc = scrollers.empty() ? nullptr : scrollers.front();
}

void LevelScene::OnFirstFrame() {
  TakeScroller();
  const auto& names = NamesOf(&ManagerGame::scenes);
  const std::size_t open = progress::CounterWithin(eng::Prefs(), progress::kAllOpenScene, names);
  cellData.clear();
  // The counter is held within the list, so names[i] is in range. The second field can stay empty
  // because classic cells take their stage name from the label.
  for (std::size_t i = 0; i < open; ++i) cellData.push_back({names[i], ""});
  UpdateData();
}

void LevelScene::addData(const std::string& next) {
  const auto& names = NamesOf(&ManagerGame::scenes);
  // Called before the log line because it refreshes tempCount.
  const bool grows = MayGrow(progress::kAllOpenScene, names);
  eng::LogDebug(std::to_string(tempCount) + "vvvvvv" + std::to_string(cellData.size()));
  if (!grows) return;
  eng::Prefs().SetInt(progress::kAllOpenScene, tempCount + 1);
  cellData.push_back({next, next});
  UpdateData();
}

void HardPanelSV::OnFirstFrame() {
  TakeScroller();
  const auto& names = NamesOf(&ManagerGame::hardScene);
  const std::size_t open = progress::CounterWithin(eng::Prefs(), progress::kAllHardOpenScene, names);
  cellData.clear();
  // Challenge records need both fields: the short label to show and the full key by which the cell
  // finds its stage.
  for (std::size_t i = 0; i < open; ++i) cellData.push_back({ChallengeLabel(names[i]), names[i]});
  UpdateData();
}

void HardPanelSV::addData(const std::string& next) {
  if (!MayGrow(progress::kAllHardOpenScene, NamesOf(&ManagerGame::hardScene))) return;
  eng::Prefs().SetInt(progress::kAllHardOpenScene, tempCount + 1);
  cellData.push_back({ChallengeLabel(next), next});
  UpdateData();
}

void HiddenLevelScene::addData(const std::string& next) {
  const auto& hidden = NamesOf(&ManagerGame::allHiddenScenes);
  if (!MayGrow(progress::kAllHideOpenScene, hidden)) return;
  const auto allowed = static_cast<int>(progress::CounterWithin(eng::Prefs(), progress::kAllowOpenHide, hidden));
  eng::LogDebug(std::to_string(tempCount) + "hideAddLog" + std::to_string(allowed));
  eng::Prefs().SetInt(progress::kAllHideOpenScene, tempCount + 1);
  // The counter has already risen, even if no cell follows. With 2 opened and 2 allowed it becomes
  // 3 and nothing is appended; with 3 allowed and 2 cells shown, the third cell is added.
  if (tempCount + 1 > allowed || static_cast<long long>(cellData.size()) >= allowed) return;
  cellData.push_back({next, next});
  UpdateData();
}

void HiddenLevelScene::Recount() {
  ManagerGame* manager = ManagerGame::Instance();
  if (!manager) return;
  eng::Preferences& prefs = eng::Prefs();
  const auto& hidden = manager->allHiddenScenes;
  PerfectCount = static_cast<int>(std::count_if(manager->scenes.begin(), manager->scenes.end(), [&prefs](const std::string& name) {
    return prefs.HasKey(progress::IsPerfectKey(name));
  }));
  // The last threshold reached sets the allowance, so they are expected in rising order: with 10,
  // 20 and 30, 25 perfect clears give 2. If none is reached, the field keeps its value.
  for (std::size_t i = 0; i < manager->HideLevelUnlock.size(); ++i)
    if (PerfectCount >= manager->HideLevelUnlock[i]) allowOpenHide = static_cast<int>(i + 1);
  // Never more than there are hidden stages, whatever the thresholds say.
  allowOpenHide = std::min(allowOpenHide, static_cast<int>(hidden.size()));
  // Stored because the rebuild rules read the preference, not the field.
  prefs.SetInt(progress::kAllowOpenHide, allowOpenHide);
  // An absent opened counter means no hidden stage has been opened yet; once it is written below,
  // later recounts stop here.
  if (prefs.HasKey(progress::kAllHideOpenScene) || allowOpenHide < 1 || hidden.empty()) return;
  prefs.SetInt(progress::kAllHideOpenScene, allowOpenHide);
  cellData.push_back({hidden.front(), hidden.front()});
  UpdateData();
}

// Replaces the records instead of adding to them, so a rule that runs later overrides an earlier
// one. The stored counters are not touched.
void HiddenLevelScene::ShowFirst(std::size_t count) {
  const auto& hidden = NamesOf(&ManagerGame::allHiddenScenes);
  cellData.clear();
  for (std::size_t i = 0; i < count && i < hidden.size(); ++i) cellData.push_back({hidden[i], ""});
  UpdateData();
}

bool HiddenLevelScene::RebuildWhenLastWonAndAllowed() {
  const auto& hidden = NamesOf(&ManagerGame::allHiddenScenes);
  const auto [n, a] = ReadHiddenCounts(hidden);
  // The last opened stage is hidden[n - 1], so n < 1 is tested first to keep the index from
  // wrapping. n == a means the allowance is used up, and just the n opened stages show.
  if (n < 1 || !Won(hidden[n - 1]) || n != a) return false;
  ShowFirst(n);
  return true;
}

bool HiddenLevelScene::RebuildWhenLastWonAndMoreAllowed() {
  const auto& hidden = NamesOf(&ManagerGame::allHiddenScenes);
  const auto [n, a] = ReadHiddenCounts(hidden);
  // With 2 opened, 4 allowed and hidden[1] won, three cells show: the next stage appears before
  // the counter rises.
  if (n < 1 || !Won(hidden[n - 1]) || n >= a) return false;
  ShowFirst(n + 1);
  return true;
}

bool HiddenLevelScene::RebuildWhenNextToLastWon() {
  const auto& hidden = NamesOf(&ManagerGame::allHiddenScenes);
  const auto [n, a] = ReadHiddenCounts(hidden);
  // The player is at the last opened stage: with n = 3, hidden[1] is won and hidden[2] is not. n
  // must be at least 2 for the index n - 2.
  if (n < 2 || !Won(hidden[n - 2]) || Won(hidden[n - 1]) || n > a) return false;
  ShowFirst(n);
  return true;
}

// While the first hidden stage is not won, the list is that one cell, whatever the counters say.
bool HiddenLevelScene::RebuildWhenFirstNotWon() {
  const auto& hidden = NamesOf(&ManagerGame::allHiddenScenes);
  if (hidden.empty() || Won(hidden.front())) return false;
  ShowFirst(1);
  return true;
}

// Recount comes first because the rules read the allowance it stores. The first three rules
// exclude each other through n against a and whether the last opened stage is won; the fourth runs
// last so that it can override them. If none applies, the records stay as they were.
void HiddenLevelScene::OnActivated() {
  Recount();
  if (!eng::Prefs().HasKey(progress::kAllHideOpenScene)) return;
  RebuildWhenLastWonAndAllowed();
  RebuildWhenLastWonAndMoreAllowed();
  RebuildWhenNextToLastWon();
  RebuildWhenFirstNotWon();
}

void HiddenLevelScene::OnFirstFrame() {
  TakeScroller();
  // Once a hidden stage is open, the rules decide the records, and clearing here would drop what
  // they built.
  if (eng::Prefs().HasKey(progress::kAllHideOpenScene)) return;
  cellData.clear();
  UpdateData();
}

void HiddenLevelScene::CheckPerfect() {
  Recount();
  if (eng::Prefs().HasKey(progress::kAllHideOpenScene)) RebuildWhenLastWonAndMoreAllowed();
}

RS_REGISTER_COMPONENT(LevelScene, "LevelScene") {
  // scrollView is a member of the base, so its pointer has the base's type; the cast makes it a
  // member pointer of the class being described.
  t.Field("scrollView", static_cast<eng::Handle<LevelScrollView> LevelScene::*>(&LevelListFiller::scrollView));
}
RS_REGISTER_COMPONENT(HardPanelSV, "HardPanelSV") {
  t.Field("scrollView", static_cast<eng::Handle<LevelScrollView> HardPanelSV::*>(&LevelListFiller::scrollView));
}
RS_REGISTER_COMPONENT(HiddenLevelScene, "HiddenLevelScene") {
  t.Field("scrollView", static_cast<eng::Handle<LevelScrollView> HiddenLevelScene::*>(&LevelListFiller::scrollView));
}

}  // namespace game
