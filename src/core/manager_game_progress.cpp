/*
 * Records a won stage, opens the one after it and saves the progress. setSceneIsWin picks one of
 * three stage lists, then updates the live list panels and cells, or writes the preferences itself
 * when they are not on screen. SaveProgressAfterChange then builds the progress text from those
 * preferences, so it has to run last. A visitor's text stays on the device, while an account's is
 * uploaded.
 */
#include <algorithm>

#include "core/manager_game.h"
#include "core/data_names.h"
#include "core/progress_text.h"
#include "core/progress_win.h"
#include "core/progress_writer.h"
#include "core/scene_seting.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/services.h"
#include "platform/world.h"
#include "ui/item_level.h"
#include "ui/level_list_filler.h"

namespace game {

namespace {

enum class StageList { Classic, Hidden, Challenge };

}  // namespace

// Keeps the text in userInfo and returns it. Passing false only builds it, which suits visitors;
// OnGameSignIn passes true when it retries an upload.
std::string ManagerGame::SaveUserInfo(bool upload) {
  userInfo = progress::WriteProgressText(eng::Prefs(), StageLists(), openId);
  if (upload) Upload(userInfo);
  return userInfo;
}

void ManagerGame::SaveProgressAfterChange() {
  if (isvisitor) {
    eng::Prefs().SetString(progress::kVisitorData, SaveUserInfo(false));
  } else {
    SaveUserInfo(true);
  }
}

void ManagerGame::setSceneIsWin(const std::string& levelName) {
  auto* cell = thisItemLevel ? thisItemLevel->GetComponent<ItemLevel>() : nullptr;
  SceneSeting* registry = SceneSeting::Instance();
  StageList which = StageList::Challenge;
  // A hidden stage entered without its cell (straight from the command line) is still hidden.
  const bool hidden = cell ? cell->isHidden
                           : std::find(allHiddenScenes.begin(), allHiddenScenes.end(), levelName) != allHiddenScenes.end();
  if (hidden) {
    // The hidden test comes first, so a hidden stage stays hidden whatever scene is open. For the
    // rest, a missing registry means the classic list.
    which = StageList::Hidden;
  } else if (!registry || registry->GetOpenSceneName() != scenes::kOfficialScene) {
    which = StageList::Classic;
  }
  const std::vector<std::string>& list =
      which == StageList::Hidden ? allHiddenScenes : which == StageList::Classic ? scenes : hardScene;
  const auto won = std::find(list.begin(), list.end(), levelName);
  // A name that is not in the chosen list opens nothing and records no stars, but the progress is
  // still saved.
  if (won != list.end()) {
    const auto next = won + 1;
    // Winning the stage at index 3 gives nextIndex 4. After the last stage next is list.end(), so
    // each use of *next below is guarded.
    const auto nextIndex = static_cast<std::size_t>(next - list.begin());
    eng::Preferences& prefs = eng::Prefs();
    // A next stage that already has its key is not opened again, so replaying an old win does not
    // add it twice.
    if (next != list.end() && !prefs.HasKey(progress::IsWinKey(*next))) {
      switch (which) {
        case StageList::Classic:
          // A live panel adds the stage itself; without one the stored count of open stages is
          // raised instead.
          if (LevelScene* classic = LevelScene::Instance()) {
            classic->addData(*next);
          } else {
            progress::OpenThrough(prefs, progress::kAllOpenScene, nextIndex, list.size());
          }
          break;
        case StageList::Challenge:
          if (HardPanelSV* challenge = HardPanelSV::Instance()) {
            challenge->addData(*next);
          } else {
            progress::OpenThrough(prefs, progress::kAllHardOpenScene, nextIndex, list.size());
          }
          break;
        case StageList::Hidden:
          // Hidden stages also need an allowance: with 2 open and 3 allowed the next is added,
          // with 3 open and 3 allowed this branch adds nothing.
          if (prefs.GetInt(progress::kAllHideOpenScene) < prefs.GetInt(progress::kAllowOpenHide)) {
            if (HiddenLevelScene* hiddenList = HiddenLevelScene::Instance()) {
              hiddenList->addData(*next);
            } else {
              progress::OpenThrough(prefs, progress::kAllHideOpenScene, nextIndex, list.size());
            }
          }
          break;
      }
    }
    bool nextShown = false;
    bool wonShown = false;
    // Each live cell is told of both stages, and the two flags note whether any cell stands for
    // them. One cell cannot settle it, so the loop goes through them all.
    for (eng::GameObject* item : world().FindAllWithTag(tags::kItemLevel)) {
      auto* stageCell = item->GetComponent<ItemLevel>();
      if (!stageCell) continue;
      if (next != list.end()) stageCell->setIsWin(*next);
      stageCell->getSceneStar(levelName);
      nextShown = nextShown || (next != list.end() && stageCell->nameLevel == *next);
      wonShown = wonShown || stageCell->nameLevel == levelName;
    }
    // No live cell shows the stage: the same keys are written here, so the win is kept.
    if (next != list.end() && !nextShown) progress::MarkOpen(prefs, *next);
    if (!wonShown) progress::RecordStars(prefs, levelName, WinfinalStar);
  }
  SaveProgressAfterChange();
}

std::string ManagerGame::GetSceneCount(const progress::ProgressText& text) const {
  return std::to_string(progress::CountWonStages(text));
}

}  // namespace game
