#include "ui/level_list_filler.h"

#include <algorithm>

#include "core/manager_game.h"
#include "core/progress_keys.h"
#include "platform/component_type.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/services.h"

namespace game {

namespace {

const std::vector<std::string>& NamesOf(std::vector<std::string> ManagerGame::*list) {
  static const std::vector<std::string> none;
  ManagerGame* manager = ManagerGame::Instance();
  return manager ? manager->*list : none;
}

std::string ChallengeLabel(const std::string& key) { return key.empty() ? key : key.substr(1); }

}  // namespace

bool LevelListFiller::MayGrow(std::string_view counter, const std::vector<std::string>& names) {
  tempCount = eng::Prefs().GetInt(counter);
  const long long last = static_cast<long long>(names.size()) - 1;
  return tempCount <= last && cellData.size() < names.size();
}

void LevelListFiller::UpdateData() {
  if (eng::UiListView* view = scrollView.get()) view->SetRecords(cellData);
}

void LevelScene::OnFirstFrame() {
  const auto& names = NamesOf(&ManagerGame::scenes);
  const std::size_t open = progress::CounterWithin(eng::Prefs(), progress::kAllOpenScene, names);
  cellData.clear();
  for (std::size_t i = 0; i < open; ++i) cellData.push_back({names[i], ""});
  UpdateData();
}

void LevelScene::addData(const std::string& next) {
  const auto& names = NamesOf(&ManagerGame::scenes);
  const bool grows = MayGrow(progress::kAllOpenScene, names);
  eng::LogInfo(std::to_string(tempCount) + "vvvvvv" + std::to_string(cellData.size()));
  if (!grows) return;
  eng::Prefs().SetInt(progress::kAllOpenScene, tempCount + 1);
  cellData.push_back({next, next});
  UpdateData();
}

void HardPanelSV::OnFirstFrame() {
  const auto& names = NamesOf(&ManagerGame::hardScene);
  const std::size_t open = progress::CounterWithin(eng::Prefs(), progress::kAllHardOpenScene, names);
  cellData.clear();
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
  if (!MayGrow(progress::kAllHideOpenScene, NamesOf(&ManagerGame::allHiddenScenes))) return;
  const int allowed = eng::Prefs().GetInt(progress::kAllowOpenHide);
  eng::LogInfo(std::to_string(tempCount) + "hideAddLog" + std::to_string(allowed));
  eng::Prefs().SetInt(progress::kAllHideOpenScene, tempCount + 1);
  if (tempCount + 1 > allowed || static_cast<long long>(cellData.size()) >= allowed) return;
  cellData.push_back({next, next});
  UpdateData();
}

void HiddenLevelScene::CheckPerfect() {
  ManagerGame* manager = ManagerGame::Instance();
  if (!manager) return;
  eng::Preferences& prefs = eng::Prefs();
  const auto& hidden = manager->allHiddenScenes;
  const auto perfect = std::count_if(manager->scenes.begin(), manager->scenes.end(),
                                     [&prefs](const std::string& name) { return prefs.HasKey(progress::IsPerfectKey(name)); });
  for (std::size_t i = 0; i < manager->HideLevelUnlock.size(); ++i)
    if (perfect >= manager->HideLevelUnlock[i]) allowOpenHide = static_cast<int>(i + 1);
  prefs.SetInt(progress::kAllowOpenHide, allowOpenHide);
  if (!prefs.HasKey(progress::kAllHideOpenScene)) {
    if (allowOpenHide < 1 || hidden.empty()) return;
    prefs.SetInt(progress::kAllHideOpenScene, allowOpenHide);
    cellData.push_back({hidden.front(), hidden.front()});
    UpdateData();
    return;
  }
  // The opened count as stored, within the list.
  const std::size_t opened = progress::CounterWithin(prefs, progress::kAllHideOpenScene, hidden);
  const int allowed = prefs.GetInt(progress::kAllowOpenHide);
  if (opened < 1 || opened >= hidden.size() || static_cast<int>(opened) >= allowed) return;
  if (!prefs.HasKey(progress::IsWinKey(hidden[opened - 1]))) return;
  cellData.clear();
  for (std::size_t i = 0; i <= opened; ++i) cellData.push_back({hidden[i], ""});
  UpdateData();
}

RS_REGISTER_COMPONENT(LevelScene, "LevelScene") {
  t.Field("scrollView", static_cast<eng::Handle<eng::UiListView> LevelScene::*>(&LevelListFiller::scrollView));
}
RS_REGISTER_COMPONENT(HardPanelSV, "HardPanelSV") {
  t.Field("scrollView", static_cast<eng::Handle<eng::UiListView> HardPanelSV::*>(&LevelListFiller::scrollView));
}
RS_REGISTER_COMPONENT(HiddenLevelScene, "HiddenLevelScene") {
  t.Field("scrollView",
          static_cast<eng::Handle<eng::UiListView> HiddenLevelScene::*>(&LevelListFiller::scrollView));
}

}  // namespace game
