/*
 * Handles the buttons of the in-game HUD and clears or reloads the stage behind them. Retry and
 * back both play an out-state on the HUD's animator and do their real work only once it has
 * finished. The flags for playing, resetting and backing out are shared by the handlers, so that
 * one action shuts out others while it runs. Leaving destroys the HUD, while a retry keeps it and
 * plays its entry state again.
 */
#include "ui/panel_game.h"

#include "core/data_names.h"
#include "core/manager_game.h"
#include "endless/endless_events.h"
#include "core/node_animation_seting.h"
#include "core/node_parts.h"
#include "core/node_t.h"
#include "core/scene_seting.h"
#include "platform/anim/animation_wait.h"
#include "platform/anim/animator.h"
#include "platform/anim/tweens.h"
#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/physics/collider.h"
#include "platform/ui/ui_image.h"
#include "platform/world.h"
#include "ui/data_names.h"
#include "ui/manager_ui.h"
#include "ui/screen_helpers.h"

namespace game {

namespace {

constexpr double kReplayDelay = 1.2;
constexpr double kRippleFade = 1.9;
constexpr double kCircleFade = 1;

// Outside the official scene a level is a scene of its own name. Official levels share one scene,
// so their data is loaded and the level name set before that scene is loaded.
void LoadStage(ManagerGame& manager, const std::string& level) {
  if (StageSceneName() != scenes::kOfficialScene) {
    manager.LoadScene(level);
    return;
  }
  if (NodeT* loader = LevelLoader()) loader->LoadOfficialSceneJson(level);
  manager.SetLevelSceneName(level);
  manager.LoadScene(std::string(scenes::kOfficialScene));
}

}  // namespace

// Only the alpha is set to 0; the mask keeps its colour and stays active.
void ClearMask(eng::World& world) {
  eng::GameObject* mask = world.FindWithTag(tags::kMask);
  if (!mask) return;
  if (auto* image = mask->GetComponent<eng::UiImage>()) image->color.a = 0;
}

void ReloadCurrentStage() {
  if (ManagerGame* manager = ManagerGame::Instance()) LoadStage(*manager, manager->currentLevelName);
}

void PanelGame::OnCreate() { instance_ = this; }

void PanelGame::OnActivated() { ClearMask(world()); }

void PanelGame::OnFirstFrame() {
  if (ManagerGame* manager = ManagerGame::Instance()) canvas = manager->canvasGroup;
}

eng::Animator* PanelGame::animator() const { return object().GetComponent<eng::Animator>(); }

// The three out-states count as busy for as long as they are current, the entry state only up to
// its end: at normalized time 0.4 the HUD is busy, at 1.3 it is not. A HUD without an animator is
// never busy.
bool PanelGame::Busy() const {
  const eng::Animator* hud = animator();
  if (!hud) return false;
  const std::string& state = hud->CurrentStateName(0);
  if (state == states::kLoseOut || state == states::kButtonRetry || state == states::kButtonBack) return true;
  return state == states::kGameMainIn && hud->NormalizedTime(0) <= 1;
}

void PanelGame::ButtonPlay() {
  ManagerGame* manager = ManagerGame::Instance();
  const GameStage stage = CurrentGameStage();
  if (!manager || stage == GameStage::LISTEN || Busy()) return;
  // The demonstration needs a running stage in which nothing has been picked yet. Setting picked
  // and isPlayings below makes a second press fail this test.
  if (!SceneSeting::Instance() || stage != GameStage::START || manager->picked || isPlayings) return;
  PlayFromStart(animator(), states::kBgSideIn);
  manager->picked = true;
  manager->pickWavePrepare = false;
  isPlayings = true;
  StartRoutine(WaitBgSideIn());
}

eng::Routine PanelGame::WaitBgSideIn() {
  // The demonstration starts 1.2 s after the side background begins to move in, and is looked up
  // only then.
  co_await eng::Wait(kReplayDelay);
  if (auto* demonstration = world().FindFirstOf<NodeAnimationSeting>()) demonstration->NodeAnimationPlay();
}

void PanelGame::ButtonReset() {
  ManagerGame* manager = ManagerGame::Instance();
  const GameStage stage = CurrentGameStage();
  if (!manager || stage == GameStage::LISTEN) return;
  // This reset comes before the remaining checks, so it also happens on a press at END or during a
  // running retry, which otherwise does nothing.
  manager->ReloadTextReset();
  if (stage == GameStage::END || isReseting || isPlayings) return;
  ApplyEndlessEvent(EndlessEvent::InStageRetry);
  // The list is rebuilt from the ripples alive now, and their triggers are switched off while the
  // retry state plays.
  AllWave.clear();
  for (eng::GameObject* ripple : world().FindAllWithTag(tags::kNodeWave)) {
    AllWave.emplace_back(ripple);
    SetTriggerEnabled(*ripple, false);
  }
  isReseting = true;
  PlayFromStart(animator(), states::kButtonRetry);
  PlaySelectSound();
  StartRoutine(CheckAnimationOver(animator(), std::string(states::kButtonRetry), After::Retry));
}

void PanelGame::ButtonBack() {
  ManagerGame* manager = ManagerGame::Instance();
  const GameStage stage = CurrentGameStage();
  if (!manager || stage == GameStage::END || stage == GameStage::LISTEN) return;
  if (isReseting || isBacking || isPlayings) return;
  PlayFromStart(animator(), states::kButtonBack);
  // The running tweens are killed before the fades below are started; in the other order those
  // fades would be killed too.
  eng::tween::KillAll();
  // Marking the stage as picked keeps ButtonPlay from starting a demonstration while the HUD is
  // leaving.
  manager->picked = true;
  manager->judgeTimer = 0;
  manager->isJudge = false;
  ApplyEndlessEvent(EndlessEvent::InStageBack);
  isBacking = true;
  PlayExitSound();
  StartRoutine(CheckAnimationOver(animator(), std::string(states::kButtonBack), After::Back));
  for (eng::GameObject* ripple : world().FindAllWithTag(tags::kNodeWave)) FadeMaterial(ripple, 0, kRippleFade);
  FadeMaterial(world().FindWithTag(tags::kCricle), 0, kCircleFade);
  hasPanleGameStop = false;
}

eng::Routine PanelGame::CheckAnimationOver(eng::Handle<eng::Animator> hud, std::string state, After code) {
  if (!hud) co_return;
  co_await eng::AnimationFinished(*hud, state);
  // The HUD may have been destroyed during the wait, in which case neither ending runs.
  if (!hud) co_return;
  if (code == After::Back) {
    FinishBack();
  } else {
    FinishRetry();
  }
}

void PanelGame::FinishBack() {
  ManagerGame* manager = ManagerGame::Instance();
  ManagerUI* ui = ManagerUI::Instance();
  if (!manager || !ui) return;
  AllArrow.clear();
  for (eng::GameObject* arrow : world().FindAllWithTag(tags::kArrow)) {
    AllArrow.emplace_back(arrow);
    world().Destroy(arrow);
  }
  // The scene name picks the destination: the creator menu for the editor scene, the main menu for
  // the random one, and a level list for the rest, with the official scene going to the hard list.
  const std::string scene = StageSceneName();
  if (scene == scenes::kEditorToScenes) {
    manager->SetGameStage(GameStage::CREATORMENU);
    ui->SetStage(ManagerUI::UIStage::CREATORMENU);
  } else if (scene == scenes::kRand) {
    manager->SetGameStage(GameStage::MAINMENU);
    ui->SetStage(ManagerUI::UIStage::MAINMENU);
  } else {
    manager->SetGameStage(GameStage::LEVEL);
    ui->SetStage(scene == scenes::kOfficialScene ? ManagerUI::UIStage::HARDLEVEL : ManagerUI::UIStage::LEVEL);
    // The level panel's group is set back to full alpha after SetStage, so the list returns fully
    // visible.
    SetGroupAlpha(world().FindWithTag(tags::kPanelLevel), 1);
  }
  world().Destroy(world().FindWithTag(tags::kPanelWin));
  world().Destroy(&object());
}

// Tweens are cleared before the stage is loaded, so none started for the old stage runs on into
// the new one. The flags are released at the end; until then isReseting turns away further retry,
// back and help presses.
void PanelGame::FinishRetry() {
  ManagerGame* manager = ManagerGame::Instance();
  if (!manager) return;
  manager->IsNextScene = false;
  manager->RTime = 0;
  isPlayings = false;
  manager->TextReset();
  eng::tween::KillAll();
  eng::tween::ClearAll();
  LoadStage(*manager, manager->currentLevelName);
  PlayFromStart(animator(), states::kGameMainIn);
  isBacking = false;
  isReseting = false;
}

void PanelGame::ButtonStop() {
  const eng::CanvasGroup* group = canvas.get();
  // Pausing needs the UI group almost fully faded in: at alpha 0.9 the press is ignored, at 1 it
  // passes. The group is taken from the game manager on the first frame; while it is empty, the
  // button does nothing. A stop panel already in the world also blocks it.
  if (world().ExistsTag(tags::kPanelGameStop) || !group || group->alpha <= 0.98f) return;
  if (!panels_.Make(world(), PanelStop, "PanelStop", MainCanvas(world()))) return;
  // The flag is set only when the panel was really made, so a failed creation does not mark the
  // game as stopped.
  hasPanleGameStop = true;
}

void PanelGame::ClickHelp() {
  const GameStage stage = CurrentGameStage();
  if (stage == GameStage::END || stage == GameStage::LISTEN || isReseting || isBacking || isPlayings) return;
  // While a help panel exists, another press does not stack a second one on it.
  if (panelHelp) return;
  panelHelp = panels_.Make(world(), PanelHelp, "PanelHelp", MainCanvas(world()));
}

RS_REGISTER_COMPONENT(PanelGame, "PanelGame") {
  t.Field("PanelStop", &PanelGame::PanelStop);
  t.Field("PanelHelp", &PanelGame::PanelHelp);
  t.Method("ButtonPlay", &PanelGame::ButtonPlay);
  t.Method("ButtonReset", &PanelGame::ButtonReset);
  t.Method("ButtonBack", &PanelGame::ButtonBack);
  t.Method("ButtonStop", &PanelGame::ButtonStop);
  t.Method("ClickHelp", &PanelGame::ClickHelp);
}

}  // namespace game
