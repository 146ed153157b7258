// The UI manager's win and lose sequences and the navigation after the win panel's buttons.
#include <algorithm>

#include "core/data_names.h"
#include "core/manager_game.h"
#include "endless/endless_events.h"
#include "core/node_parts.h"
#include "core/node_sound.h"
#include "core/node_t.h"
#include "core/progress_keys.h"
#include "core/scene_seting.h"
#include "core/use_time.h"
#include "platform/anim/animation_wait.h"
#include "platform/anim/animator.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/object.h"
#include "platform/services.h"
#include "platform/sound/audio_source.h"
#include "platform/ui/canvas.h"
#include "platform/world.h"
#include "ui/data_names.h"
#include "ui/language.h"
#include "ui/level_list_filler.h"
#include "ui/manager_ui.h"
#include "ui/panel_game.h"
#include "ui/panel_win.h"
#include "ui/screen_helpers.h"
#include "ui/stage_scroller.h"

namespace game {

namespace {

constexpr double kNodeOpeningStep = 0.16;
constexpr double kLoseRestartDelay = 1;
constexpr double kWinPanelLinger = 0.1;
constexpr int kWinButtonsSortingOrder = 9;


// The win panel's buttons act from the end of its win state; its buttons draw over the stage.
void OpenWinButtons(eng::GameObject& panel) {
  // A panel without the buttons node or its canvas skips only the sorting; clicks are still
  // enabled below.
  if (eng::GameObject* buttons = panel.Find(paths::kWinButtons))
    if (auto* canvas = buttons->GetComponent<eng::Canvas>()) {
      canvas->overrideSorting = true;
      canvas->sortingOrder = kWinButtonsSortingOrder;
    }
  if (auto* win = panel.GetComponent<PanelWin>()) win->canClick = true;
}

}  // namespace

// A call made outside the END stage plays nothing. The star count comes from the game manager, so
// it must be settled before this runs.
void ManagerUI::WinAnimation() {
  ManagerGame* manager = ManagerGame::Instance();
  if (manager && manager->GetGameStage() == GameStage::END) LoadWinAnimation(manager->WinfinalStar);
}

// Only 3 and 1 stars have a sequence. With any other count the early return leaves the panel in
// its current state, opens no node, never enables the buttons from here and stores no key.
// Language 1 selects the China variant of the panel state, while the nodes' opening depends on the
// stars alone.
void ManagerUI::LoadWinAnimation(int stars) {
  const bool china = CurrentLanguage() == 1;
  std::string_view state, opening;
  if (stars == 3) {
    state = china ? states::kUiVictoryPerfectInChina : states::kUiVictoryPerfectIn;
    opening = states::kPerfectOpen;
  } else if (stars == 1) {
    state = china ? states::kUiVictoryClearInChina : states::kUiVictoryClearIn;
    opening = states::kGreatOpen;
  } else {
    return;
  }
  eng::GameObject* panel = panelWin.get();
  if (auto* animator = panel ? panel->GetComponent<eng::Animator>() : nullptr) {
    PlayFromStart(animator, state);
    // The routine gets its own string because it is still waiting long after this call has
    // returned. It opens the buttons at the end of this same state.
    StartRoutine(CheckWinOver(animator, std::string(state)));
  }
  if (SceneSeting* registry = SceneSeting::Instance()) {
    int index = 0;
    // Each node runs its own routine, and its place in the registry's list sets its delay, so the
    // openings pass through the nodes in list order.
    for (const eng::ObjectRef& node : registry->allNode) StartRoutine(PlayWinNode(std::string(opening), node, index++));
  }
  if (stars != 3) return;
  const std::string level = CurrentLevelName();
  // Random and editor stages end here and never get a perfect key.
  if (level == scenes::kRand || level == scenes::kEditorToScenes) return;
  eng::Preferences& prefs = eng::Prefs();
  const std::string perfect = progress::IsPerfectKey(level);
  // The key's presence is what counts, not its value. A second three-star win of the same level
  // stops here, so the hidden-level check below follows only the first one.
  if (prefs.HasKey(perfect)) return;
  prefs.SetInt(perfect, 1);
  // The key is stored before this check runs, so the check can already see it. Stages of the
  // official scene skip it.
  if (StageSceneName() != scenes::kOfficialScene)
    if (HiddenLevelScene* hidden = HiddenLevelScene::Instance()) hidden->CheckPerfect();
}

eng::Routine ManagerUI::CheckWinOver(eng::Handle<eng::Animator> animator, std::string state) {
  // The animator is used here before any test, so callers must pass a live one.
  co_await eng::AnimationFinished(*animator, state);
  // The panel may have gone with its stage meanwhile.
  if (eng::Animator* still = animator.get()) OpenWinButtons(still->object());
}

eng::Routine ManagerUI::PlayWinNode(std::string state, eng::ObjectRef node, int index) {
  // Adding one gives even the first node a pause: index 0 waits 0.16 s, index 1 waits 0.32 s and
  // index 4 waits 0.8 s.
  co_await eng::Wait((index + 1) * kNodeOpeningStep);
  // The player may have left the win stage, or the node may have been destroyed, during the wait.
  if (CurrentGameStage() != GameStage::END || !node) co_return;
  eng::GameObject& body = *node;
  // Nodes carrying one of these three components take no part in the opening, though they still
  // use up an index, which leaves a gap in the rhythm.
  if (body.GetComponent<UseTime>() || body.GetComponent<UseTime2>() || body.GetComponent<UseTime3>()) co_return;
  auto* sound = body.GetComponent<NodeSound>();
  if (!sound) co_return;
  // The node and its shadow are handled as a pair, first both skeletons and then both animators,
  // so that they open together. A part that is missing is passed over.
  for (const eng::ObjectRef& part : {sound->node, sound->shadow})
    if (auto* skeleton = part ? part->GetComponent<eng::SkeletonAnimation>() : nullptr) skeleton->SetPlaying(true);
  for (const eng::Handle<eng::Animator>& animator : {sound->nodeAnim, sound->shadowAnim})
    PlayFromStart(animator.get(), state);
}

// If the panel, the named child or its audio source is missing, the call is silent.
void ManagerUI::PlayWinPanelSound(std::string_view child) {
  eng::GameObject* panel = panelWin.get();
  eng::GameObject* holder = panel ? panel->Find(child) : nullptr;
  if (auto* source = holder ? holder->GetComponent<eng::AudioSource>() : nullptr) source->Play();
}

void ManagerUI::PlayClearMusic() { PlayWinPanelSound(paths::kClearMusic); }

void ManagerUI::PlayPerfectMusic() { PlayWinPanelSound(paths::kPerfectMusic); }

void ManagerUI::ClearAll() { StartRoutine(LostWait()); }

eng::Routine ManagerUI::LostWait() {
  if (eng::GameObject* hud = world().FindWithTag(tags::kPanelGame))
    PlayFromStart(hud->GetComponent<eng::Animator>(), states::kLoseOut);
  co_await eng::Wait(kLoseRestartDelay);
  // Only the stage that lost restarts: not once the player has left for a list or a menu.
  if (CurrentGameStage() == GameStage::END) showPanelLost(true);
}

// The handle is tested on both sides of the wait because the panel can be destroyed while its
// out-state plays. The Navigate methods use the game manager's instance without testing it and
// rely on the check made here.
eng::Routine ManagerUI::CheckAnimationOver(eng::Handle<eng::Animator> animator, std::string state, WinNavigation code) {
  if (!animator) co_return;
  co_await eng::AnimationFinished(*animator, state);
  // A panel, or a stage, that has gone meanwhile asks for nothing.
  if (!animator || !SceneSeting::Instance() || !ManagerGame::Instance()) co_return;
  switch (code) {
    case WinNavigation::Back: NavigateBack(); break;
    case WinNavigation::Next: NavigateNext(); break;
    case WinNavigation::Retry: NavigateRetry(); break;
  }
  // This cleanup follows all three choices, including a Next that found no later level to load. It
  // clears the judging left over from the finished stage, then lets the win panel go.
  ManagerGame& manager = *ManagerGame::Instance();
  manager.TextReset();
  manager.judging = false;
  manager.judgeTimer = 0;
  manager.nodeIsPlay = 0;
  StartRoutine(WaitDestroy());
}

// The stage just played decides the destination: the creator menu for an editor level, the main
// menu for a random one, otherwise the list it was chosen from. In each branch the game stage is
// set before the UI stage, the order the UI manager expects.
void ManagerUI::NavigateBack() {
  ManagerGame& manager = *ManagerGame::Instance();
  const std::string level = manager.currentLevelName;
  if (level == scenes::kEditorToScenes) {
    manager.SetGameStage(GameStage::CREATORMENU);
    SetStage(UIStage::CREATORMENU);
    return;
  }
  if (level == scenes::kRand) {
    manager.SetGameStage(GameStage::MAINMENU);
    SetStage(UIStage::MAINMENU);
    return;
  }
  const bool challenge = StageSceneName() == scenes::kOfficialScene;
  const bool hidden = ChoseHiddenStage();
  eng::GameObject* list = challenge ? panelHard.get() : panelLevel.get();
  const std::string_view scrollerPath =
      challenge ? paths::kHardScroller : (hidden ? paths::kHideScroller : paths::kNormalScroller);
  const std::string_view key = challenge ? kHardSelected : (hidden ? kHidePlayerSelected : kPlayerSelected);
  // The list is moved to the saved selection before SetStage brings it up, so it appears already
  // in place.
  if (StageScroller* scroller = ScrollerAt(list, scrollerPath)) scroller->ScrollTo(eng::Prefs().GetInt(key), 0);
  manager.SetGameStage(GameStage::LEVEL);
  SetStage(challenge ? UIStage::HARDLEVEL : UIStage::LEVEL);
  // The panel is looked up again because SetStage may have created it; the pointer taken earlier
  // would then still be null.
  eng::GameObject* shown = challenge ? panelHard.get() : panelLevel.get();
  PlayFromStart(shown ? shown->GetComponent<eng::Animator>() : nullptr, states::kStageStart);
}

void ManagerUI::NavigateNext() {
  ManagerGame& manager = *ManagerGame::Instance();
  const std::string scene = StageSceneName();
  eng::Animator* hud = panelGame ? panelGame->GetComponent<eng::Animator>() : nullptr;
  // A random stage has no successor in a list: the same scene is loaded again and announced as a
  // new entry, and the game goes to RANDLISTEN.
  if (scene == scenes::kRand) {
    manager.LoadScene(std::string(scenes::kRand));
    ApplyEndlessEvent(EndlessEvent::NewStageEntry);
    PlayFromStart(hud, states::kGameMainIn);
    manager.SetGameStage(GameStage::RANDLISTEN);
    SetStage(UIStage::RANDLISTEN);
    manager.DisReset();
    return;
  }
  const bool challenge = scene == scenes::kOfficialScene;
  // The list searched must be the one the level was chosen from, since each kind of stage has its
  // own order. It is copied into the member, and the iterator below points into that copy.
  tempScenes = challenge ? manager.hardScene : (ChoseHiddenStage() ? manager.allHiddenScenes : manager.scenes);
  const auto at = std::find(tempScenes.begin(), tempScenes.end(), manager.currentLevelName);
  // With levels A, B, C, finishing B gives C. Finishing C, or a level the list does not hold,
  // loads nothing.
  if (at == tempScenes.end() || at + 1 == tempScenes.end()) return;
  const std::string next = *(at + 1);
  if (challenge) {
    // Official levels share one scene, so the level's data and name have to be in place before
    // that scene is loaded.
    if (NodeT* loader = LevelLoader()) loader->LoadOfficialSceneJson(next);
    manager.SetLevelSceneName(next);
    manager.LoadScene(std::string(scenes::kOfficialScene));
  } else if (scene != scenes::kEditorToScenes) {
    manager.LoadScene(next);
  } else {
    return;
  }
  PlayFromStart(hud, states::kGameMainIn);
}

void ManagerUI::NavigateRetry() {
  ReloadCurrentStage();
  PlayFromStart(panelGame ? panelGame->GetComponent<eng::Animator>() : nullptr, states::kGameMainIn);
}

// The routine runs on the UI manager, not on the panel, so it outlives what it destroys.
// Afterwards panelWin is empty and the next win builds a new panel from the template.
eng::Routine ManagerUI::WaitDestroy() {
  co_await eng::Wait(kWinPanelLinger);
  DestroyLive(panelWin);
}

}  // namespace game
