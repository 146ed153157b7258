/*
 * Turns a press on a menu cell into a delayed change of screen. ClickBtn starts the fade and
 * freezes the menu at once, and WaitUI makes the actual switch 1.5 s later. MainItem chooses
 * between the endless scene, the challenge list and the level list by ClickName, whereas MoreItem
 * acts only for cell 4 and opens the creator.
 */
#include "ui/main_item.h"

#include "core/data_names.h"
#include "core/manager_game.h"
#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/ui/ui_text.h"
#include "platform/world.h"
#include "ui/data_names.h"
#include "ui/language.h"
#include "ui/manager_ui.h"
#include "ui/screen_helpers.h"
#include "ui/snap_scroller.h"

namespace game {

namespace {

constexpr double kLeaveDelay = 1.5;
constexpr float kEnglishLabelSize = 79, kJapaneseLabelSize = 80;
constexpr int kEditCell = 4;

eng::GameObject* MainMenuOf(eng::World& world) { return world.FindWithTag(tags::kPanelMainMenu); }

}  // namespace

void MainItem::OnFirstFrame() {
  eng::GameObject* at = object().Find(paths::kItemImageText);
  auto* label = at ? at->GetComponent<eng::UiText>() : nullptr;
  if (!label) return;
  // Only languages 3 and 4 override the label's size; the others keep the authored one.
  if (CurrentLanguage() == 3) label->size = kEnglishLabelSize;
  if (CurrentLanguage() == 4) label->size = kJapaneseLabelSize;
}

void MainItem::ClickBtn() {
  ManagerUI* ui = ManagerUI::Instance();
  if (!ui || ui->IsShowTips()) return;
  // Cell 0 gives "yincang" if the hidden list is the current one and "jingdian" otherwise; 1 gives
  // "xiuxian", and any other value falls through to "tiaozhan".
  ui->nowType = ClickName == 0 ? (ui->nowIsHidden ? "yincang" : "jingdian") : ClickName == 1 ? "xiuxian" : "tiaozhan";
  PlaySelectSound();
  StartRoutine(WaitUI());
  FadeMaskIn(world());
  eng::GameObject* menu = MainMenuOf(world());
  // The menu stays on screen for the whole delay, so its input goes off now; another press would
  // start a second WaitUI.
  SetGroupInput(menu, false);
  eng::GameObject* carousel = menu ? menu->Find(paths::kMainMenuScroller) : nullptr;
  if (auto* scroller = carousel ? carousel->GetComponent<MorePositionController>() : nullptr) scroller->SetScrollSensitivity(0);
}

eng::Routine MainItem::WaitUI() {
  co_await eng::Wait(kLeaveDelay);
  // Fetched after the wait, because either manager may have gone during it.
  ManagerGame* manager = ManagerGame::Instance();
  ManagerUI* ui = ManagerUI::Instance();
  if (!manager || !ui) co_return;
  // This path returns without destroying the menu itself, since SetStage(RANDLISTEN) does that.
  if (ClickName == 1) {
    manager->LoadScene(std::string(scenes::kRand));
    manager->SetGameStage(GameStage::RANDLISTEN);
    ui->SetStage(ManagerUI::UIStage::RANDLISTEN);
    co_return;
  }
  // The stage first: a list shown while the stage is still the menu's stays hidden and inert.
  manager->SetGameStage(GameStage::LEVEL);
  if (ClickName == 2) {
    ui->ShowPanelHard(true);
  } else {
    ui->showPanelLevel(true);
  }
  // The menu goes last, so the list is already up when it disappears.
  if (eng::GameObject* menu = MainMenuOf(world())) world().Destroy(menu);
}

void MainItem::CanClick(bool can) { SetGroupInput(&object(), can); }

void MainItem::OpenCreator() {
  ManagerGame* manager = ManagerGame::Instance();
  ManagerUI* ui = ManagerUI::Instance();
  if (!manager || !ui) return;
  // Set before InCreator, so that the flag already holds while the creator's panels are being
  // made.
  manager->EditorMode = true;
  ui->InCreator();
}

// The routine starts for every cell and checks ClickName again after its wait, so for the other
// cells it ends with no effect. The fade and the freezing of the menu are for cell 4 only.
void MoreItem::ClickBtn() {
  StartRoutine(WaitUI());
  if (ClickName != kEditCell) return;
  FadeMaskIn(world());
  ManagerUI* ui = ManagerUI::Instance();
  eng::GameObject* menu = ui ? ui->panelCreatorMenu.get() : nullptr;
  SetGroupInput(menu, false);
  eng::GameObject* carousel = menu ? menu->Find(paths::kCreatorMenuScroller) : nullptr;
  if (auto* scroller = carousel ? carousel->GetComponent<MorePositionController>() : nullptr) scroller->SetScrollSensitivity(0);
}

eng::Routine MoreItem::WaitUI() {
  co_await eng::Wait(kLeaveDelay);
  if (ClickName == kEditCell) OpenCreator();
}

void MoreItem::CanClick(bool can) { SetGroupInput(&object(), can); }

void MoreItem::OpenCreator() {
  ManagerGame* manager = ManagerGame::Instance();
  ManagerUI* ui = ManagerUI::Instance();
  if (!manager || !ui) return;
  manager->EditorMode = true;
  ui->InCreator();
}

RS_REGISTER_COMPONENT(MoreItem, "MoreItem") {
  t.Field("ClickName", &MoreItem::ClickName);
  t.Method("ClickBtn", &MoreItem::ClickBtn);
}

RS_REGISTER_COMPONENT(MainItem, "MainItem") {
  t.Field("ClickName", &MainItem::ClickName);
  t.Method("ClickBtn", &MainItem::ClickBtn);
}

}  // namespace game
