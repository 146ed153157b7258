/*
 * Runs both pause panels. Step pauses all tweens on each frame while stopAllAct is set, so code
 * that wants movement must clear that flag first and only then resume or start tweens. Leaving a
 * stage starts several fades, and a routine brings in the stage list after two seconds. Leaving
 * the list fades the shared UI group out, switches to the title and fades the group in again.
 * Completion callbacks hold handles, since their targets can be gone when a fade ends.
 */
#include "ui/panel_game_stop.h"

#include "core/data_names.h"
#include "core/manager_game.h"
#include "core/node_parts.h"
#include "platform/anim/tweens.h"
#include "platform/component_type.h"
#include "platform/input/input.h"
#include "platform/object.h"
#include "platform/render/camera.h"
#include "platform/services.h"
#include "platform/url_opener.h"
#include "platform/ui/ui_text.h"
#include "platform/world.h"
#include "ui/data_names.h"
#include "ui/manager_ui.h"
#include "ui/panel_game.h"
#include "ui/panel_level.h"
#include "ui/screen_helpers.h"

namespace game {

namespace {

constexpr int kCornerPresses = 10;
constexpr double kCountingWindow = 3.5;
// The list replaces the stage this long after back is pressed. The fades that ButtonBack starts
// last 2 s or less; a longer one would still be running when the list appears.
constexpr double kBackToListDelay = 2;
constexpr double kUiFade = 2;
constexpr double kRippleFade = 1.9;
constexpr double kRingFade = 2;
constexpr double kCircleFade = 1;
constexpr double kTitleFade = 1.5;
constexpr double kWorksFade = 1.7;
constexpr std::string_view kStoreLinkSetting = "kamrelStoreLink";

eng::TweenOptions Linear() { return eng::TweenOptions().WithEase(eng::Ease::Linear); }

// The list and the HUD keep separate pause flags, so the game stage decides which one to lower:
// LEVEL means the list, any other stage the HUD.
void ClearPauseFlag() {
  if (CurrentGameStage() == GameStage::LEVEL) {
    if (PanelLevel* list = PanelLevel::Instance()) list->hasPanelStop = false;
  } else if (PanelGame* hud = PanelGame::Instance()) {
    hud->hasPanleGameStop = false;
  }
}

}  // namespace

bool InCreditCorner(float worldX, float worldY) { return worldX > 13.8f && worldY > 6; }

void PanelGameStop::OnCreate() {
  if (auto* first = object().GetComponentInChildren<eng::UiText>(true)) first->color.a = 0;
}

void PanelGameStop::OnFirstFrame() {
  cter = kCornerPresses;
  if (ManagerGame* manager = ManagerGame::Instance()) canvas = manager->canvasGroup;
  if (world().ExistsTag(tags::kNodeAnimatorWave)) {
    for (eng::GameObject* ring : world().FindAllWithTag(tags::kNodeAnimatorWave)) nodeWaves.emplace_back(ring);
    hasNA = true;
  }
}

void PanelGameStop::Step() {
  // Pausing once would not do: a tween started while the panel is open would run on. This way it
  // is stopped by the next Step.
  if (stopAllAct) eng::tween::PauseAll();
  LevelScroll();
}

// The counters belong to the calling panel and come in by reference. The window runs from the
// first press and later presses do not extend it: ten presses 0.3 s apart end at 2.7 s and count,
// while at 0.4 s apart the tenth comes at 3.6 s, after the reset, and begins a new count at 1.
void CountCreditCornerPresses(eng::World& world, bool& isUsed, double& timer, int& ct, int needed) {
  eng::Input* input = eng::Input::Of(world);
  eng::Camera* camera = eng::Camera::Main();
  if (input && camera && input->PointerDown()) {
    const eng::Vec3 at = camera->ScreenToWorld(input->PointerPosition());
    if (InCreditCorner(at.x, at.y)) {
      isUsed = true;
      ct += 1;
    }
  }
  if (isUsed) timer += world.time().deltaTime;
  if (timer > kCountingWindow) {
    isUsed = false;
    timer = 0;
    ct = 0;
  }
  if (ct == needed)
    if (ManagerUI* ui = ManagerUI::Instance()) ui->m();
}

void PanelGameStop::LevelScroll() { CountCreditCornerPresses(world(), isUsed, timer, ct, cter); }

void PanelGameStop::KeepMoving() { eng::tween::PlayAll(); }

void PanelGameStop::destroyStop() {
  if (isBacking) return;
  stopAllAct = false;
  KeepMoving();
  world().Destroy(&object());
  ClearPauseFlag();
}

void PanelGameStop::ButtonBack() {
  // The order matters: with stopAllAct still set, the next Step would pause the fades below, and a
  // KillAll placed after them would end them together with the stage's own tweens.
  stopAllAct = false;
  eng::tween::KillAll();
  if (ManagerGame* manager = ManagerGame::Instance()) {
    manager->picked = true;
    manager->judgeTimer = 0;
    manager->isJudge = false;
  }
  isBacking = true;
  StartRoutine(WaitUI());
  if (eng::CanvasGroup* group = canvas.get()) {
    eng::Handle<eng::CanvasGroup> faded(group);
    eng::tween::Fade(*group, 0, kUiFade, Linear().OnComplete([faded] {
      // The win panel, if one was open behind the pause, goes with the stage.
      if (eng::CanvasGroup* g = faded.get()) g->world().Destroy(g->world().FindWithTag(tags::kPanelWin));
    }));
  }
  for (eng::GameObject* ripple : world().FindAllWithTag(tags::kNodeWave)) FadeMaterial(ripple, 0, kRippleFade);
  if (hasNA) {
    std::vector<eng::GameObject*> rings;
    for (const eng::ObjectRef& ring : nodeWaves)
      if (ring) rings.push_back(ring.get());
    DestroyWaves(rings);
  }
  DestroyWaves(world().FindAllWithTag(tags::kCanMoveWave));
  if (eng::GameObject* finger = world().FindWithTag(tags::kArrow)) eng::World::SendMessage(*finger, "HideCanMove");
  FadeMaterial(world().FindWithTag(tags::kCricle), 0, kCircleFade);
  if (PanelGame* hud = PanelGame::Instance()) hud->hasPanleGameStop = false;
  DestroyMoving();
}

// Both managers are needed; without either one nothing is switched and the panel stays. The panel
// is removed last, once the list is visible.
eng::Routine PanelGameStop::WaitUI() {
  co_await eng::Wait(kBackToListDelay);
  ManagerGame* manager = ManagerGame::Instance();
  ManagerUI* ui = ManagerUI::Instance();
  if (!manager || !ui) co_return;
  manager->SetGameStage(GameStage::LEVEL);
  ui->SetStage(ManagerUI::UIStage::LEVEL);
  SetGroupAlpha(world().FindWithTag(tags::kPanelLevel), 1);
  world().Destroy(world().FindWithTag(tags::kPanelGameStop));
}

void PanelGameStop::DestroyWaves(const std::vector<eng::GameObject*>& objects) {
  for (eng::GameObject* o : objects) FadeMaterial(o, 0, kRingFade);
}

void PanelGameStop::DestroyMoving() {
  nodeWaves.clear();
  for (eng::GameObject* ring : world().FindAllWithTag(tags::kNodeAnimatorWave)) {
    nodeWaves.emplace_back(ring);
    eng::tween::Play(*ring);
  }
}

// The list's pause is resumed first, because the fade below is itself a tween and Step would pause
// it again. The way to the title takes 1.5 s out and 1.5 s in, 3 s altogether.
void PanelGameStop::BackMenu() {
  if (ManagerUI* ui = ManagerUI::Instance()) ui->isFirstOpen = false;
  if (eng::GameObject* stop = world().FindWithTag(tags::kPanelStop))
    if (auto* pause = stop->GetComponent<PanelGameStop>()) {
      pause->stopAllAct = false;
      pause->KeepMoving();
    }
  eng::CanvasGroup* group = canvas.get();
  if (!group) return;
  eng::Handle<PanelGameStop> self(this);
  eng::tween::Fade(*group, 0, kTitleFade, Linear().OnComplete([self] {
    if (PanelGameStop* pause = self.get()) pause->AfterBackMenuFade();
  }));
}

void PanelGameStop::AfterBackMenuFade() {
  world().Destroy(world().FindWithTag(tags::kPanelStop));
  if (PanelLevel* list = PanelLevel::Instance()) list->hasPanelStop = false;
  ManagerGame* manager = ManagerGame::Instance();
  ManagerUI* ui = ManagerUI::Instance();
  if (manager) manager->SetGameStage(GameStage::MENU);
  if (ui) ui->SetStage(ManagerUI::UIStage::MAIN);
  eng::CanvasGroup* group = canvas.get();
  if (!group) return;
  // The callback holds the group and not the panel, because the panel was given up for destruction
  // above and the fade back in must not depend on it.
  eng::Handle<eng::CanvasGroup> faded(group);
  eng::tween::Fade(*group, 0, 0, eng::TweenOptions().OnComplete([faded] {
    eng::CanvasGroup* g = faded.get();
    if (!g) return;
    SetGroupAlpha(g->world().FindByName(objects::kBGCanvas), 1);
    eng::tween::Fade(*g, 1, kTitleFade, Linear());
  }));
}

void PanelGameStop::ChangeLanguages() {
  if (world().ExistsTag(tags::kPanelLanguage)) return;
  if (!panels_.Make(world(), panelLanguages, "panelLanguages", MainCanvas(world()))) return;
  // The panel is only made transparent, and only once the picker exists; PanelLanguages::Close
  // sets its alpha back to 1.
  SetGroupAlpha(&object(), 0);
}

void PanelGameStop::OpenWorker() {
  if (ManagerGame* manager = ManagerGame::Instance()) manager->hasWork = true;
  if (world().ExistsTag(tags::kPanelWork)) return;
  // The fades below are tweens, so the pause has to be lifted before them. The list and this panel
  // fade side by side for 1.7 s, and the works panel is made when this panel's own fade ends.
  stopAllAct = false;
  KeepMoving();
  if (eng::GameObject* list = world().FindWithTag(tags::kPanelLevel))
    if (auto* group = list->GetComponent<eng::CanvasGroup>()) eng::tween::Fade(*group, 0, kWorksFade, Linear());
  auto* own = object().GetComponent<eng::CanvasGroup>();
  if (!own) return;
  eng::Handle<PanelGameStop> self(this);
  eng::tween::Fade(*own, 0, kWorksFade, Linear().OnComplete([self] {
    if (PanelGameStop* pause = self.get())
      pause->panels_.Make(pause->world(), pause->panelWork, "panelWork", MainCanvas(pause->world()));
  }));
}

void PanelGameStop::OpenURL() { eng::OpenUrl(eng::GameSettings().GetString(kStoreLinkSetting, "")); }

RS_REGISTER_COMPONENT(PanelGameStop, "PanelGameStop") {
  t.Field("panelLanguages", &PanelGameStop::panelLanguages);
  t.Field("panelWork", &PanelGameStop::panelWork);
  t.Method("destroyStop", &PanelGameStop::destroyStop);
  t.Method("ButtonBack", &PanelGameStop::ButtonBack);
  t.Method("BackMenu", &PanelGameStop::BackMenu);
  t.Method("ChangeLanguages", &PanelGameStop::ChangeLanguages);
  t.Method("OpenWorker", &PanelGameStop::OpenWorker);
  t.Method("OpenURL", &PanelGameStop::OpenURL);
}

}  // namespace game
