/*
 * Runs the creator menu: its two ways out, the pasted level and the nickname dialog. Step watches
 * for the end of the out animation and applies a waiting nickname verdict, while routines carry
 * the delayed exits and destroy the menu as their last act. The dialog and the list behind it
 * trade input: opening one freezes the other, and closing by acceptance or cancel gives it back. A
 * new name travels from ChangeNameBtn through DispatchNickName to CheckNickName on a later Step.
 */
#include "creator/panel_more.h"

#include "core/data_names.h"
#include "core/manager_game.h"
#include "core/music_manager.h"
#include "core/node_t.h"
#include "creator/creator_text.h"
#include "creator/data_names.h"
#include "creator/nickname_rule.h"
#include "creator/pasted_text.h"
#include "platform/anim/animator.h"
#include "platform/anim/tweens.h"
#include "platform/component_type.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_input_field.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/ui_text_area.h"
#include "platform/world.h"
#include "ui/manager_ui.h"
#include "ui/panel_option.h"

namespace game {

namespace {

constexpr double kOutDelay = 0.5;
constexpr double kFade = 1;
constexpr double kTipHold = 2;
constexpr std::string_view kAccepted = "ok";
constexpr std::string_view kNameRefused = "名字不合法或重复，请重新输入";

// A menu without an animator counts as not played through.
bool PlayedThrough(const eng::GameObject& menu, std::string_view state) {
  auto* animator = menu.GetComponent<eng::Animator>();
  return animator && animator->PlayedThrough(state);
}

void SetTakesInput(eng::GameObject* object, bool takes) {
  auto* group = object ? object->GetComponent<eng::CanvasGroup>() : nullptr;
  if (!group) return;
  group->interactable = takes;
  group->blocksRaycasts = takes;
}

}  // namespace

void PanelMore::OnCreate() { instance_ = this; }


void PanelMore::Step() {
  // The animator can report the finished state on many frames; isOut lets WaitOut start once.
  if (!isOut && PlayedThrough(object(), states::kStageOut)) {
    isOut = true;
    if (ManagerUI* ui = ManagerUI::Instance()) ui->isFirstOpen = false;
    StartRoutine(WaitOut());
  }
  if (canCheckNickName) {
    // Lowered before the check, so a verdict dispatched while it runs would be kept for the next
    // Step.
    canCheckNickName = false;
    CheckNickName(NickNameCode);
  }
}

eng::Routine PanelMore::WaitOut() {
  co_await eng::Wait(kOutDelay);
  if (ManagerGame* manager = ManagerGame::Instance()) manager->SetGameStage(GameStage::MAINMENU);
  if (ManagerUI* ui = ManagerUI::Instance()) ui->SetStage(ManagerUI::UIStage::MAINMENU);
  world().Destroy(&object());
}

// --- options

void PanelMore::ClickOption() {
  ManagerUI* ui = ManagerUI::Instance();
  if (ui && ui->IsShowTips()) return;
  if (MusicManager* music = MusicManager::Instance()) music->PlaySelectMuc();
  if (panelOption) return;
  // Input stops before the out-state starts, so the menu takes no second press while it plays.
  SetTakesInput(world().FindWithTag(tags::kPanelMore), false);
  // Our button data cannot start an animator state: the menu's out-state starts here.
  if (auto* animator = object().GetComponent<eng::Animator>()) animator->Play(states::kOptionsOut, 0, 0);
  StartRoutine(WaitOptionsOut());
}

eng::Routine PanelMore::WaitOptionsOut() {
  // Waits a frame before the first look, which gives the animator time to enter the state just
  // started.
  do {
    co_await eng::NextFrame();
  } while (!PlayedThrough(object(), states::kOptionsOut));
  if (!PanelOption.empty()) panelOption = world().Instantiate(PanelOption.name, world().FindByName(objects::kCanvas));
  // The options panel is told who opened it before this menu, its caller, is destroyed.
  if (auto* options = panelOption ? panelOption->GetComponent<game::PanelOption>() : nullptr)
    options->SetWhoCalling(kCallerCreatorMenu);
  world().Destroy(&object());
}

// --- a pasted level, played at once

void PanelMore::OpenParser() {
  if (JsonInput) JsonInput->SetActive(true);
}

// The text is checked whole before the scene changes: a refused one leaves the menu as it was,
// with one log line.
void PanelMore::EnterParser() {
  eng::GameObject* input = object().Find(paths::kMenuJsonInput);
  auto* field = input ? input->GetComponent<eng::UiTextArea>() : nullptr;
  if (!field || field->Text().empty()) return;
  const PasteCheck check = CheckPlayPaste(field->Text());
  // Only an overlong text is stopped by the check itself; for the other problems the loader's own
  // answer below decides.
  if (check.problem == PasteProblem::TooLong) return eng::LogError("pasted level text refused: " + check.detail);
  NodeT* loader = LevelLoader();
  ManagerGame* manager = ManagerGame::Instance();
  // The level is loaded before the scene change, and only when a manager is there to make that
  // change.
  if (!loader || !manager || !loader->LoadSceneJson(field->Text())) return;
  manager->LoadScene(std::string(scenes::kEditorToScenes));
  world().Destroy(&object());
}

// --- the nickname dialog

void PanelMore::SetListTakesInput(bool takes) {
  // Gathered afresh on each call, so cells added or removed since the last one are accounted for.
  moreItems.clear();
  for (eng::GameObject* cell : world().FindAllWithTag(tags::kMoreItem)) moreItems.emplace_back(cell);
  for (const eng::ObjectRef& cell : moreItems) SetTakesInput(cell.get(), takes);
  SetTakesInput(object().Find(paths::kMoreScroller), takes);
}

void PanelMore::SetDialogTakesInput(bool takes) { SetTakesInput(NamePanel.get(), takes); }

// Changes the alpha only: a faded dialog is still active, so callers must also switch its input
// with SetDialogTakesInput.
void PanelMore::FadeDialog(float alpha) {
  auto* group = NamePanel ? NamePanel->GetComponent<eng::CanvasGroup>() : nullptr;
  if (group) eng::tween::Fade(*group, alpha, kFade);
}

void PanelMore::FlashTip() {
  auto* tip = Tips ? Tips->GetComponent<eng::UiText>() : nullptr;
  if (!tip) return;
  // The second fade starts from a callback 1 s later, when the label may be gone; the handle then
  // reads null. A full flash takes 1 s in, 2 s of rest and 1 s out.
  eng::Handle<eng::UiText> label(tip);
  eng::tween::Fade(*tip, 1, kFade, eng::TweenOptions().OnComplete([label] {
    if (eng::UiText* text = label.get()) eng::tween::Fade(*text, 0, kFade, eng::TweenOptions().Delay(kTipHold));
  }));
}

void PanelMore::ChangeNickName() {
  eng::GameObject* dialog = NamePanel.get();
  if (!dialog) return;
  dialog->SetActive(true);
  FadeDialog(1);
  ManagerGame* manager = ManagerGame::Instance();
  if (eng::GameObject* name = dialog->Find(paths::kUserName))
    if (auto* field = name->GetComponent<eng::UiInputField>()) field->SetText(manager ? manager->GetNickName() : "");
  SetDialogTakesInput(true);
  SetListTakesInput(false);
}

// The name is checked here, by the game's own rule; its verdict arrives like any other, on the
// next frame.
void PanelMore::ChangeNameBtn() {
  eng::GameObject* name = NamePanel ? NamePanel->Find(paths::kUserName) : nullptr;
  auto* field = name ? name->GetComponent<eng::UiInputField>() : nullptr;
  ManagerGame* manager = ManagerGame::Instance();
  if (!field || !manager) return;
  const std::string entered = field->text;
  // An empty name flashes the tip with whatever text it holds at the time, since only
  // CheckNickName sets one. An unchanged name is dropped without a verdict, and the dialog stays
  // open.
  if (entered.empty()) return FlashTip();
  if (entered == manager->GetNickName()) return;
  // Kept apart from the field because the verdict comes later: CheckNickName saves this copy,
  // whatever the player has typed since.
  enterNickName = entered;
  DispatchNickName(std::string(NickNameVerdict(entered)));
}

// There is one slot: a second verdict before the next Step replaces the first.
void PanelMore::DispatchNickName(const std::string& code) {
  NickNameCode = code;
  canCheckNickName = true;
}

// An accepted name closes the dialog and frees the list again.
void PanelMore::CheckNickName(const std::string& code) {
  // Any code other than "ok" is a refusal; it leaves the dialog open and the list frozen, so the
  // player can try again or cancel.
  if (code == kAccepted) {
    if (ManagerGame* manager = ManagerGame::Instance()) {
      manager->SaveNickName(enterNickName);
      manager->SetHasNickName(true);
    }
    FadeDialog(0);
    SetDialogTakesInput(false);
    SetListTakesInput(true);
    return;
  }
  if (auto* tip = Tips ? Tips->GetComponent<eng::UiText>() : nullptr) ShowCreatorText(*tip, kNameRefused);
  FlashTip();
}

// Closes the dialog as acceptance does, but saves nothing; the text in the field is overwritten by
// the current name at the next opening.
void PanelMore::CanelChangeName() {
  SetListTakesInput(true);
  FadeDialog(0);
  SetDialogTakesInput(false);
}

// The registered names are strings of their own, so renaming a member in C++ does not change them.
RS_REGISTER_COMPONENT(PanelMore, "PanelMore") {
  t.Field("PanelOption", &PanelMore::PanelOption);
  t.Field("JsonInput", &PanelMore::JsonInput);
  t.Field("NamePanel", &PanelMore::NamePanel);
  t.Field("Tips", &PanelMore::Tips);
  t.Method("ClickOption", &PanelMore::ClickOption);
  t.Method("OpenParser", &PanelMore::OpenParser);
  t.Method("EnterParser", &PanelMore::EnterParser);
  t.Method("ChangeNickName", &PanelMore::ChangeNickName);
  t.Method("ChangeNameBtn", &PanelMore::ChangeNameBtn);
  t.Method("CanelChangeName", &PanelMore::CanelChangeName);
}

}  // namespace game
