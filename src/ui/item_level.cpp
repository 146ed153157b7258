/*
 * Drives one stage cell from its stored progress to the loading of its stage. The look comes from
 * the win-star preference of nameLevel: ChangeItemCheck reads it and picks the won or the
 * never-played look. A press locks the panel, raises the fade mask, stills the lists and starts
 * WaitUI, which loads the stage after a delay, or undoes those steps through GiveListBack when an
 * official stage fails to load. nameLevel must be set first, since the stars, the hidden mark and
 * the load are all keyed by it.
 */
#include "ui/item_level.h"

#include <algorithm>

#include "core/data_names.h"
#include "core/manager_game.h"
#include "core/node_t.h"
#include "core/progress_keys.h"
#include "core/progress_win.h"
#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/services.h"
#include "platform/world.h"
#include "ui/data_names.h"
#include "ui/panel_game.h"
#include "ui/screen_helpers.h"
#include "ui/stage_scroller.h"

namespace game {

namespace {

constexpr double kLoadDelay = 1.5;
constexpr eng::Color kWon{1, 1, 1, 1};
constexpr eng::Color kNeverPlayed{71 / 255.0f, 1, 252 / 255.0f, 1};

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// False while no manager is live, so an early call can miss the mark; OnFirstFrame and
// ChangeItemCheck both ask.
bool ItemLevel::MarkedHidden() const {
  ManagerGame* manager = ManagerGame::Instance();
  return manager && Contains(manager->allHiddenScenes, nameLevel);
}

void ItemLevel::OnFirstFrame() {
  if (MarkedHidden()) isHidden = true;
}

void ItemLevel::setIsWin(const std::string& name) {
  if (name == nameLevel) progress::MarkOpen(eng::Prefs(), name);
}

void ItemLevel::getSceneStar(const std::string& name) {
  ManagerGame* manager = ManagerGame::Instance();
  if (name != nameLevel || !manager) return;
  // Recorded before the refresh, which reads the stars back from the preferences and not from
  // WinfinalStar.
  progress::RecordStars(eng::Prefs(), name, manager->WinfinalStar);
  // The list is shown again behind the win: the cell shows its new stars at once.
  ChangeItemCheck();
}

void ItemLevel::ChangeItemCheck() {
  if (MarkedHidden()) isHidden = true;
  const std::string key = progress::WinStarKey(nameLevel);
  // The key's presence decides, not its value: an absent key means never played, while a stored
  // value other than 1 or 3 leaves the look unchanged.
  if (eng::Prefs().HasKey(key)) {
    LoadShowSceneStar(eng::Prefs().GetInt(key));
  } else {
    LoadNeverPlayed();
  }
}

void ItemLevel::LoadShowSceneStar(int stars) {
  eng::UiImage* image = neverPlay.get();
  // The image must sit at the item path below this cell; a null reference or one to another object
  // changes nothing.
  if (!image || object().Find(paths::kItemImage) != &image->object()) return;
  if (stars != 1 && stars != 3) return;
  image->color = kWon;
  // Three stars hide the mark explicitly, because a pooled cell may have shown a one-star stage
  // before.
  if (eng::GameObject* mark = clearImage.get()) mark->SetActive(stars == 1);
}

void ItemLevel::LoadNeverPlayed() {
  if (eng::UiImage* image = neverPlay.get()) image->color = kNeverPlayed;
  if (eng::GameObject* mark = clearImage.get()) mark->SetActive(false);
}

void ItemLevel::OnButtonClick() {
  // isClick stays set until WaitUI's delay has passed, so a second press in that time starts no
  // second load.
  if (world().ExistsTag(tags::kPanelStop) || isClick) return;
  PlaySelectSound();
  isClick = true;
  eng::GameObject* panel = PanelRootOf(object());
  // isClick guards just this cell; turning off the group's input covers the other cells of the
  // panel.
  SetGroupInput(panel, false);
  if (ManagerGame* manager = ManagerGame::Instance()) manager->thisItemLevel = &object();
  FadeMaskIn(world());
  // The lists hold still while the stage loads; the UI manager frees them when it shows one.
  for (std::string_view path : {paths::kNormalScroller, paths::kHideScroller, paths::kHardScroller})
    if (StageScroller* scroller = ScrollerAt(panel, path)) scroller->SetScrollSensitivity(0);
  StartRoutine(WaitUI());
}

eng::Routine ItemLevel::WaitUI() {
  co_await eng::Wait(kLoadDelay);
  isClick = false;
  ManagerGame* manager = ManagerGame::Instance();
  if (!manager) co_return;
  if (Contains(manager->jsonOfficialScenes, nameLevel)) {
    isJsonOfficial = true;
    // Official stages share one scene, so the stage's data is loaded and its name set before that
    // scene is. Any other stage is loaded as a scene of its own name.
    NodeT* loader = LevelLoader();
    if (!loader || !loader->LoadOfficialSceneJson(nameLevel)) {
      // The loader said why; the list comes back as it was.
      GiveListBack();
      co_return;
    }
    manager->SetLevelSceneName(nameLevel);
    manager->LoadScene(std::string(scenes::kOfficialScene));
  } else {
    manager->LoadScene(nameLevel);
  }
}

// Reverses OnButtonClick: mask off, input on, scroll sensitivity up from 0 again. WaitUI has
// already cleared isClick, so the cell can be pressed again.
void ItemLevel::GiveListBack() {
  eng::GameObject* panel = PanelRootOf(object());
  ClearMask(world());
  SetGroupInput(panel, true);
  for (std::string_view path : {paths::kNormalScroller, paths::kHideScroller, paths::kHardScroller})
    if (StageScroller* scroller = ScrollerAt(panel, path)) scroller->SetScrollSensitivity(kListScrollSensitivity);
}

RS_REGISTER_COMPONENT(ItemLevel, "ItemLevel") {
  t.Field("nameLevel", &ItemLevel::nameLevel);
  t.Field("neverPlay", &ItemLevel::neverPlay);
  t.Field("clearImage", &ItemLevel::clearImage);
  t.Method("OnButtonClick", &ItemLevel::OnButtonClick);
}

}  // namespace game
