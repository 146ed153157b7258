/*
 * Takes the player from the main menu to the stage list, the creator, the endless mode, the
 * options or the title. Each way out shuts the panel's input before its wait, so a second click
 * cannot start another, and shows a mask fade or an animator out-state meanwhile. The way to the
 * title is finished by Step, which watches for the end of the out-state. A nickname answer takes a
 * similar detour: it is stored on arrival and handled in the next Step.
 */
#include "ui/panel_main_menu.h"

#include "core/data_names.h"
#include "core/manager_game.h"
#include "platform/anim/animation_wait.h"
#include "platform/anim/animator.h"
#include "platform/anim/tweens.h"
#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/ui/ui_input_field.h"
#include "platform/world.h"
#include "ui/data_names.h"
#include "ui/manager_ui.h"
#include "ui/panel_option.h"
#include "ui/screen_helpers.h"

namespace game {

namespace {

constexpr double kLeaveDelay = 1.5;
constexpr double kToTitleDelay = 0.5;
// Tells the player that the name is not allowed or already in use and asks for another.
constexpr std::string_view kBadNickName = "名字不合法或重复，请重新输入";

}  // namespace

void PanelMainMenu::OnFirstFrame() {
  if (eng::GameObject* creator = object().Find(paths::kCreatorBtn)) creator->SetActive(false);
}

void PanelMainMenu::Leave() {
  SetGroupInput(&object(), false);
  FadeMaskIn(world());
}

void PanelMainMenu::ClickClassic() {
  PlaySelectSound();
  Leave();
  StartRoutine(WaitUi(1));
}

void PanelMainMenu::ClickCreator() {
  PlaySelectSound();
  Leave();
  StartRoutine(WaitUi(2));
}

void PanelMainMenu::ClickRandBtn() {
  SetGroupInput(&object(), false);
  PlaySelectSound();
  FadeMaskIn(world());
  StartRoutine(WaitRandUI());
}

// Code 1 leads to the stage list, any other code to the creator menu. The panel is destroyed even
// when a manager is missing.
eng::Routine PanelMainMenu::WaitUi(int code) {
  co_await eng::Wait(kLeaveDelay);
  ManagerGame* manager = ManagerGame::Instance();
  ManagerUI* ui = ManagerUI::Instance();
  if (manager && ui) {
    if (code == 1) {
      // The stage first, so the list comes up visible and taking input.
      manager->SetGameStage(GameStage::LEVEL);
      ui->showPanelLevel(true);
    } else {
      manager->SetGameStage(GameStage::CREATORMENU);
      ui->SetStage(ManagerUI::UIStage::CREATORMENU);
    }
  }
  world().Destroy(&object());
}

eng::Routine PanelMainMenu::WaitRandUI() {
  co_await eng::Wait(kLeaveDelay);
  ManagerGame* manager = ManagerGame::Instance();
  ManagerUI* ui = ManagerUI::Instance();
  if (!manager || !ui) co_return;
  manager->LoadScene(std::string(scenes::kRand));
  manager->SetGameStage(GameStage::RANDLISTEN);
  ui->SetStage(ManagerUI::UIStage::RANDLISTEN);
}

void PanelMainMenu::ClickOption() {
  ManagerUI* ui = ManagerUI::Instance();
  if (ui && ui->IsShowTips()) return;
  PlaySelectSound();
  if (panelOption) return;
  SetGroupInput(world().FindWithTag(tags::kPanelMainMenu), false);
  // Our button data cannot start an animator state: the options control's out-state starts here.
  if (auto* animator = object().GetComponent<eng::Animator>()) animator->Play(states::kScreenOptionsOut, 0, 0);
  StartRoutine(WaitOptionsOut());
}

eng::Routine PanelMainMenu::WaitOptionsOut() {
  eng::Handle<eng::Animator> animator(object().GetComponent<eng::Animator>());
  if (!animator) co_return;
  // ClickOption has only just called Play; the frame in between lets the animator take up the
  // out-state before its end is awaited.
  co_await eng::NextFrame();
  co_await eng::AnimationFinished(*animator, std::string(states::kScreenOptionsOut));
  // Both can have changed during the wait: the animator may be gone, or an options panel may
  // already exist.
  if (!animator || panelOption) co_return;
  panelOption = panels_.Make(world(), PanelOption, "PanelOption", MainCanvas(world()));
  if (auto* options = panelOption ? panelOption->GetComponent<game::PanelOption>() : nullptr)
    options->SetWhoCalling(kCallerMainMenu);
  world().Destroy(&object());
}

void PanelMainMenu::ClickPlayMusic() {
  SetGroupInput(world().FindWithTag(tags::kPanelMainMenu), false);
  PlayExitSound();
  if (auto* animator = object().GetComponent<eng::Animator>()) animator->Play(states::kScreenStageOut, 0, 0);
}

void PanelMainMenu::Step() {
  auto* animator = object().GetComponent<eng::Animator>();
  // The isOut flag goes up before the routine starts, since the finished state can stay current
  // during the 0.5 s delay and would start the routine again on each frame.
  if (animator && !isOut && animator->PlayedThrough(states::kScreenStageOut)) {
    isOut = true;
    if (ManagerUI* ui = ManagerUI::Instance()) {
      ui->isFirstOpen = false;
      ui->ShowPanelTips(false, "close");
    }
    StartRoutine(WaitStageOut());
  }
  // The flag is cleared before the check, so one answer is handled once.
  if (canCheckNickName) {
    canCheckNickName = false;
    CheckNickName(NickNameCode);
  }
}

eng::Routine PanelMainMenu::WaitStageOut() {
  co_await eng::Wait(kToTitleDelay);
  if (ManagerGame* manager = ManagerGame::Instance()) manager->SetGameStage(GameStage::MENU);
  if (ManagerUI* ui = ManagerUI::Instance()) ui->SetStage(ManagerUI::UIStage::MAIN);
  world().Destroy(&object());
}

// The tip takes 1 s to appear, stays for 2 s and takes 1 s to vanish, 4 s in all. The casts select
// the Fade overload for colours, and the handle covers a label destroyed before the second fade.
void PanelMainMenu::ShowTip() {
  eng::UiText* tip = Tips.get();
  if (!tip) return;
  eng::Handle<eng::UiText> label(tip);
  eng::tween::Fade(static_cast<eng::ColorTarget&>(*tip), 1, 1, eng::TweenOptions().OnComplete([label] {
    if (eng::UiText* shown = label.get())
      eng::tween::Fade(static_cast<eng::ColorTarget&>(*shown), 0, 1, eng::TweenOptions().Delay(2));
  }));
}

void PanelMainMenu::UserNameBtn() {
  eng::GameObject* panel = UserNamePanel.get();
  eng::GameObject* field = panel ? panel->Find(paths::kNickNameField) : nullptr;
  auto* input = field ? field->GetComponent<eng::UiInputField>() : nullptr;
  const std::string text = input ? input->text : std::string();
  if (text.empty()) {
    ShowTip();
    return;
  }
  // The name is only remembered here; CheckNickName saves it once the answer is "ok".
  enterNickName = text;
}

// If two answers arrive before the same Step, the later one replaces the earlier.
void PanelMainMenu::DispatchNickName(const std::string& code) {
  NickNameCode = code;
  canCheckNickName = true;
}

// Only the exact text "ok" is taken as acceptance; any other code shows the tip and leaves the
// menu usable for another try. Acceptance saves the remembered name before the creator menu opens.
void PanelMainMenu::CheckNickName(const std::string& code) {
  if (code != "ok") {
    if (eng::UiText* tip = Tips.get()) tip->text = std::string(kBadNickName);
    ShowTip();
    return;
  }
  Leave();
  if (ManagerGame* manager = ManagerGame::Instance()) {
    manager->SaveNickName(enterNickName);
    manager->SetHasNickName(true);
  }
  StartRoutine(WaitUi(2));
  SetGroupInput(UserNamePanel.get(), false);
}

RS_REGISTER_COMPONENT(PanelMainMenu, "PanelMainMenu") {
  t.Field("PanelOption", &PanelMainMenu::PanelOption);
  t.Field("UserNamePanel", &PanelMainMenu::UserNamePanel);
  t.Field("Tips", &PanelMainMenu::Tips);
  t.Method("ClickClassic", &PanelMainMenu::ClickClassic);
  t.Method("ClickRandBtn", &PanelMainMenu::ClickRandBtn);
  t.Method("ClickCreator", &PanelMainMenu::ClickCreator);
  t.Method("ClickOption", &PanelMainMenu::ClickOption);
  t.Method("ClickPlayMusic", &PanelMainMenu::ClickPlayMusic);
  t.Method("UserNameBtn", &PanelMainMenu::UserNameBtn);
}

}  // namespace game
