/*
 * Serves the buttons of a stage list and takes its panel off the screen. The component sits on a
 * list object, while the animator and the input group are looked up on the parent, which several
 * lists can share; that is why flags such as isOut are written to all lists under it. Leaving goes
 * in steps: a click shuts the input and starts an out-state, Step or a routine notices its end,
 * and only then does the next screen come up and the whole panel go.
 */
#include "ui/panel_level.h"

#include "core/data_names.h"
#include "core/manager_game.h"
#include "core/node_t.h"
#include "core/progress_keys.h"
#include "platform/anim/animation_wait.h"
#include "platform/anim/animator.h"
#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/services.h"
#include "platform/ui/ui_input_field.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/ui_text_area.h"
#include "platform/world.h"
#include "ui/data_names.h"
#include "ui/language.h"
#include "ui/language_change.h"
#include "ui/manager_ui.h"
#include "ui/panel_option.h"
#include "ui/screen_helpers.h"

namespace game {

namespace {

constexpr double kToMenuDelay = 0.5;
constexpr int kPageLayer = 1;
constexpr float kChineseMaskY = 8;
constexpr std::string_view kChineseExtraStage = " 额 外 关 卡";
constexpr std::string_view kChineseStage = " 关 卡";

// A text area is preferred to an input field, even when the area is blank. A missing field object,
// or one with neither control, gives empty text.
std::string PastedText(const eng::GameObject* field) {
  if (!field) return {};
  const auto areas = field->GetComponentsInChildren<eng::UiTextArea>(true);
  if (!areas.empty()) return areas.front()->Text();
  const auto inputs = field->GetComponentsInChildren<eng::UiInputField>(true);
  return inputs.empty() ? std::string() : inputs.front()->text;
}

// A path or label that the panel lacks is passed over silently. The 1 is the language code that
// PanelLanguages::ChangeToChS stores, the same one OnFirstFrame tests for.
void SetChineseLabel(eng::GameObject* root, std::string_view path, std::string_view text) {
  eng::GameObject* at = root ? root->Find(path) : nullptr;
  auto* label = at ? at->GetComponent<eng::UiText>() : nullptr;
  if (!label) return;
  label->text = std::string(text);
  SetLanguageFont(*label, 1);
}

}  // namespace

eng::GameObject* PanelLevel::Root() const { return object().parent() ? object().parent() : &object(); }

eng::Animator* PanelLevel::RootAnimator() const { return Root()->GetComponent<eng::Animator>(); }

// The object's name decides, so renaming the object would let the hard list open the hidden page
// and would report the wrong caller to the options.
bool PanelLevel::IsHardList() const { return object().name() == objects::kHardList; }

bool PanelLevel::HiddenPageAllowed() const {
  ManagerGame* manager = ManagerGame::Instance();
  if (IsHardList() || !manager) return false;
  return progress::CounterWithin(eng::Prefs(), progress::kAllowOpenHide, manager->allHiddenScenes) > 0;
}

void PanelLevel::OnActivated() {
  if (!HiddenPageAllowed()) return;
  ManagerUI* ui = ManagerUI::Instance();
  // The state is entered at normalized time 1, its end, so the page is simply there without a
  // visible switch. With nowIsHidden set, that is the end of the classic-to-hidden state.
  const bool hidden = ui && ui->nowIsHidden;
  // A panel shown again shows the page it showed before.
  if (eng::Animator* animator = RootAnimator())
    animator->Play(hidden ? states::kNormal2Hide : states::kHide2Normal, kPageLayer, 1);
}

void PanelLevel::OnFirstFrame() {
  eng::GameObject* root = Root();
  if (isHidLevel || CurrentLanguage() != 1 || !root->Find(paths::kExtraStageMask)) return;
  if (auto* mask = root->Find(paths::kExtraStageMask)->GetComponent<eng::UiRect>()) mask->anchoredPosition.y = kChineseMaskY;
  SetChineseLabel(root, paths::kTxtExtraStage, kChineseExtraStage);
  SetChineseLabel(root, paths::kTxtStage, kChineseStage);
}

void PanelLevel::Step() {
  eng::Animator* animator = RootAnimator();
  if (!animator) return;
  const std::string& state = animator->CurrentStateName(0);
  // Above 1 means the state has played through once. The isOut test is needed because the finished
  // state can stay current during the 0.5 s before the panel goes, and each frame would start
  // another leave.
  const bool finished = animator->NormalizedTime(0) > 1;
  if (!isOut && state == states::kScreenStageOut && finished) LeaveForMenu();
  // Playing the button's entry on layer 0 takes the place of the start state there, so the
  // condition does not hold again afterwards. Leaving out the hidden list keeps two lists of one
  // panel from both starting it.
  if (!isHidLevel && state == states::kStageStart && finished && HiddenPageAllowed())
    animator->Play(states::kButtonExtraStageIn, 0, 0);
}

void PanelLevel::LeaveForMenu() {
  // Every list of the panel sees the same out-state; the panel leaves once.
  for (PanelLevel* list : Root()->GetComponentsInChildren<PanelLevel>(true)) list->isOut = true;
  if (ManagerUI* ui = ManagerUI::Instance()) ui->isFirstOpen = false;
  StartRoutine(WaitStageOut());
}

eng::Routine PanelLevel::WaitStageOut() {
  co_await eng::Wait(kToMenuDelay);
  ManagerGame* manager = ManagerGame::Instance();
  ManagerUI* ui = ManagerUI::Instance();
  eng::GameObject* root = Root();
  if (manager) manager->SetGameStage(GameStage::MAINMENU);
  if (ui) ui->SetStage(ManagerUI::UIStage::MAINMENU);
  world().Destroy(root);
}

void PanelLevel::ClickPlayMusic() {
  SetGroupInput(Root(), false);
  PlayExitSound();
  // Our button data cannot start an animator state: the back control's out-state starts here.
  if (eng::Animator* animator = RootAnimator()) animator->Play(states::kScreenStageOut, 0, 0);
}

void PanelLevel::ClickOption() {
  ManagerUI* ui = ManagerUI::Instance();
  if (ui && ui->IsShowTips()) return;
  PlaySelectSound();
  if (panelOption) return;
  SetGroupInput(Root(), false);
  if (eng::Animator* animator = RootAnimator()) animator->Play(states::kScreenOptionsOut, 0, 0);
  StartRoutine(WaitOptionsOut());
}

eng::Routine PanelLevel::WaitOptionsOut() {
  eng::Handle<eng::Animator> animator(RootAnimator());
  if (!animator) co_return;
  co_await eng::AnimationFinished(*animator, std::string(states::kScreenOptionsOut));
  // The panel can be destroyed while the animation runs, so the handle is tested again after the
  // wait.
  if (!animator) co_return;
  OpenOptions();
}

void PanelLevel::OpenOptions() {
  panelOption = panels_.Make(world(), PanelOption, "PanelOption", MainCanvas(world()));
  // The game:: prefix is required: inside this class PanelOption names the template field, which
  // hides the type of the same name.
  if (auto* options = panelOption ? panelOption->GetComponent<game::PanelOption>() : nullptr)
    options->SetWhoCalling(IsHardList() ? kCallerHard : kCallerLevel);
  world().Destroy(Root());
}

void PanelLevel::Stopbtn() {
  ManagerGame* manager = ManagerGame::Instance();
  const eng::CanvasGroup* group = manager ? manager->canvasGroup.get() : nullptr;
  // The UI group has to be almost opaque, so a pause does not open in the middle of a fade: an
  // alpha of 0.9 is refused, 1 passes.
  if (world().ExistsTag(tags::kPanelStop) || !group || group->alpha <= 0.95f) return;
  if (!panels_.Make(world(), panelStop, "panelStop", MainCanvas(world()))) return;
  SetPanelStop(true);
}

void PanelLevel::SetPanelStop(bool stop) {
  for (PanelLevel* list : Root()->GetComponentsInChildren<PanelLevel>(true)) list->hasPanelStop = stop;
}

void PanelLevel::ClearPanelStops(eng::World& world) {
  for (PanelLevel* list : world.FindAllOf<PanelLevel>(true)) list->hasPanelStop = false;
}

void PanelLevel::ChangeToHideLevel() {
  ManagerUI* ui = ManagerUI::Instance();
  if (!ui || !HiddenPageAllowed()) return;
  // The choice is kept in ManagerUI and not in the panel, which lets OnActivated restore the right
  // page on a panel shown later.
  ui->nowIsHidden = !ui->nowIsHidden;
  if (ui->nowIsHidden) {
    ui->PanelLevelNormal2Hide();
  } else {
    ui->PanelLevelHide2Normal();
  }
}

void PanelLevel::OpenCreator() {
  ManagerGame* manager = ManagerGame::Instance();
  ManagerUI* ui = ManagerUI::Instance();
  if (!manager || !ui) return;
  manager->EditorMode = true;
  ui->InCreator();
}

void PanelLevel::OpenParser() {
  if (eng::GameObject* field = JsonInput.get()) field->SetActive(true);
}

void PanelLevel::CloseParser() {
  if (eng::GameObject* field = JsonInput.get()) field->SetActive(false);
}

// The scene is loaded only after the loader has accepted the text. On refusal the method returns
// before the field is hidden, so the player can correct the text and try again.
void PanelLevel::EnterParser() {
  eng::GameObject* field = Root()->Find(paths::kListJsonInput);
  NodeT* loader = LevelLoader();
  ManagerGame* manager = ManagerGame::Instance();
  if (!loader || !manager) return;
  if (!loader->LoadSceneJson(PastedText(field))) {
    // The loader said why in the log; the player reads that nothing was taken.
    LanguageChange* language = LanguageChange::Instance();
    if (ManagerUI* ui = ManagerUI::Instance(); ui && language) ui->ShowPanelTips(true, language->Change(kPastedLevelRefused));
    return;
  }
  if (field) field->SetActive(false);
  manager->LoadScene(std::string(scenes::kEditorToScenes));
}

RS_REGISTER_COMPONENT(PanelLevel, "PanelLevel") {
  t.Field("panelStop", &PanelLevel::panelStop);
  t.Field("isHidLevel", &PanelLevel::isHidLevel);
  t.Field("PanelOption", &PanelLevel::PanelOption);
  t.Field("JsonInput", &PanelLevel::JsonInput);
  t.Method("ClickPlayMusic", &PanelLevel::ClickPlayMusic);
  t.Method("ClickOption", &PanelLevel::ClickOption);
  t.Method("Stopbtn", &PanelLevel::Stopbtn);
  t.Method("ChangeToHideLevel", &PanelLevel::ChangeToHideLevel);
  t.Method("OpenCreator", &PanelLevel::OpenCreator);
  t.Method("OpenParser", &PanelLevel::OpenParser);
  t.Method("EnterParser", &PanelLevel::EnterParser);
  t.Method("CloseParser", &PanelLevel::CloseParser);
}

}  // namespace game
