#include "ui/manager_ui.h"

#include "core/data_names.h"
#include "core/manager_game.h"
#include "core/node_parts.h"
#include "core/scene_seting.h"
#include "creator/panel_creator.h"
#include "platform/anim/animator.h"
#include "platform/anim/tweens.h"
#include "platform/component_type.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_text.h"
#include "platform/world.h"
#include "ui/data_names.h"
#include "ui/panel_game.h"

namespace game {

namespace {

GameStage CurrentGameStage() {
  ManagerGame* manager = ManagerGame::Instance();
  return manager ? manager->GetGameStage() : GameStage::BEFORE;
}

std::string StageSceneName() {
  SceneSeting* registry = SceneSeting::Instance();
  return registry ? registry->GetOpenSceneName() : std::string();
}

void SetGroup(eng::GameObject* panel, float alpha, bool live) {
  if (!panel) return;
  auto* group = panel->GetComponent<eng::CanvasGroup>();
  if (!group) return;
  group->SetAlpha(alpha);
  group->interactable = live;
  group->blocksRaycasts = live;
}

bool IsLive(const eng::ObjectRef& live) { return live && live->activeSelf(); }

}  // namespace

void ManagerUI::OnCreate() { instance_ = this; }

void ManagerUI::OnFirstFrame() { SetStage(UIStage::MAIN); }

bool ManagerUI::NotchedLayout() const {
  ManagerGame* manager = ManagerGame::Instance();
  return manager && manager->isIPhoneX;
}

eng::GameObject* ManagerUI::Show(const eng::TemplateRef& source, eng::ObjectRef& live, bool* created) {
  if (created) *created = false;
  if (!live) {
    if (source.empty()) {
      eng::LogWarning("ManagerUI: a panel was asked for whose template is not set");
      return nullptr;
    }
    live = world().Instantiate(source.name, &object());
    if (!live) return nullptr;
    if (created) *created = true;
  }
  live->SetActive(true);
  return live.get();
}

void ManagerUI::Hide(const eng::ObjectRef& live) {
  if (IsLive(live)) live->SetActive(false);
}

void ManagerUI::HideList(const eng::ObjectRef& live) {
  if (!IsLive(live)) return;
  live->SetActive(false);
  SetGroup(live.get(), 0, false);
}

void ManagerUI::OpenList(const eng::ObjectRef& live) { SetGroup(live.get(), 1, true); }

void ManagerUI::DestroyLive(eng::ObjectRef& live) {
  if (live) world().Destroy(live.get());
}

void ManagerUI::SetStage(UIStage stage) {
  switch (stage) {
    case UIStage::BEFORE: ShowPanelBefore(true); break;
    case UIStage::MAIN:
      showPanelLevel(false);
      ShowPanelMenu(true);
      break;
    case UIStage::MAINMENU:
      showPanelMainMenu(true);
      showPanelLevel(false);
      ShowPanelGame(false);
      break;
    case UIStage::CREATORMENU:
      showPanelCreatorMenu(true);
      ShowPanelGame(false);
      break;
    case UIStage::LEVEL:
    case UIStage::HARDLEVEL: {
      if (stage == UIStage::LEVEL) showPanelLevel(true); else ShowPanelHard(true);
      ManagerGame* manager = ManagerGame::Instance();
      if (!(manager && manager->IsNextScene)) showPanelWin(false);
      ShowPanelGame(false);
      break;
    }
    case UIStage::LISTEN:
      showPanelLevel(false);
      ShowPanelGame(true);
      ShowPanelHard(false);
      break;
    case UIStage::RANDLISTEN:
      DestroyLive(panelMainMenu);
      ShowPanelGame(true);
      break;
    case UIStage::GAMMING: break;
    case UIStage::WIN: {
      ManagerGame* manager = ManagerGame::Instance();
      const std::string level = manager ? manager->currentLevelName : std::string();
      const std::string scene = StageSceneName();
      if (level != scenes::kEditorToScenes && level != scenes::kRand && scene != scenes::kOfficialScene) {
        if (panelLevel) panelLevel->SetActive(true);
      } else if (scene == scenes::kOfficialScene) {
        if (panelHard) panelHard->SetActive(true);
      }
      showPanelWin(true);
      break;
    }
    case UIStage::LOST:
      if (CurrentGameStage() == GameStage::END) ClearAll();
      break;
  }
}

void ManagerUI::ShowPanelBefore(bool show) {
  if (show) Show(PanelBeforeTemplate, panelBefore); else Hide(panelBefore);
}

void ManagerUI::ShowPanelMenu(bool show) {
  if (!show) return;  // the title panel removes itself when it leaves
  bool created = false;
  eng::GameObject* panel = Show(PanelMenuTemplate, panelMenu, &created);
  if (!panel || !created) return;
  if (eng::GameObject* canvas = world().FindByName(objects::kCanvas)) panel->SetParent(canvas);
}

void ManagerUI::showPanelMainMenu(bool show) {
  if (show) Show(PanelMainMenuTemplate, panelMainMenu); else Hide(panelMainMenu);
}

void ManagerUI::showPanelCreatorMenu(bool show) {
  if (show) Show(PanelCreatorMenuTemplate, panelCreatorMenu); else Hide(panelCreatorMenu);
}

void ManagerUI::showPanelLevel(bool show) {
  if (!show) return HideList(panelLevel);
  Show(NotchedLayout() ? PanelLevelForIPhoneXTemplate : PanelLevelTemplate, panelLevel);
  if (CurrentGameStage() == GameStage::LEVEL) OpenList(panelLevel);
}

void ManagerUI::ShowPanelHard(bool show) {
  if (!show) return HideList(panelHard);
  bool created = false;
  Show(PanelHardTemplate, panelHard, &created);
  if (!created) OpenList(panelHard);
}

void ManagerUI::ShowPanelGame(bool show) {
  if (!show) return Hide(panelGame);
  if (!panelGame && !Show(NotchedLayout() ? PanelGamesForIPhoneXTemplate : PanelGamesTemplate, panelGame)) return;
  if (PanelGame* hud = panelGame->GetComponent<PanelGame>()) hud->isReseting = false;
  panelGame->SetActive(true);
  ManagerGame* manager = ManagerGame::Instance();
  if (manager && manager->canvasGroup)
    eng::tween::Fade(*manager->canvasGroup, 1, 1.6, eng::TweenOptions().WithEase(eng::Ease::Linear));
}

void ManagerUI::showPanelWin(bool show) {
  PanelGame* hud = PanelGame::Instance();
  if (!show || (hud && hud->isBacking)) return Hide(panelWin);
  Show(PanelWinTemplate, panelWin);
}

void ManagerUI::ShowPanelCreator(bool show) {
  if (show) Show(PanelCreatorTemplate, panelCreator); else Hide(panelCreator);
}

void ManagerUI::showPanelLost(bool show) {
  if (!show) return;
  PanelCreator* board = PanelCreator::Instance();
  if (board && board->isRefreshing) return;
  if (ManagerGame* manager = ManagerGame::Instance()) manager->ReloadLevel();
}

void ManagerUI::ShowPanelTips(bool show, const std::string& text) {
  if (!show) return Hide(panelTips);
  eng::GameObject* tips = Show(PanelTipsTemplate, panelTips);
  if (!tips) return;
  if (eng::GameObject* label = tips->Find(paths::kTipsText))
    if (auto* caption = label->GetComponent<eng::UiText>()) caption->text = text;
}

bool ManagerUI::IsShowTips() const { return panelTips && panelTips->activeInHierarchy(); }

void ManagerUI::InCreator() {
  ShowPanelCreator(true);
  DestroyLive(panelCreatorMenu);
  ShowPanelGame(true);
  SetGroup(world().FindWithTag(tags::kPanelGame), 0, false);
}

void ManagerUI::OutCreator() {
  showPanelCreatorMenu(true);
  DestroyLive(panelGame);
  DestroyLive(panelCreator);
}

void ManagerUI::ClearAll() { StartRoutine(LostWait()); }

eng::Routine ManagerUI::LostWait() {
  if (eng::GameObject* hud = world().FindWithTag(tags::kPanelGame))
    PlayFromStart(hud->GetComponent<eng::Animator>(), states::kLoseOut);
  co_await eng::Wait(1);
  if (CurrentGameStage() != GameStage::LEVEL) showPanelLost(true);
}

RS_REGISTER_COMPONENT(ManagerUI, "ManagerUI") {
  t.Field("PanelBefore", &ManagerUI::PanelBeforeTemplate);
  t.Field("PanelGames", &ManagerUI::PanelGamesTemplate);
  t.Field("PanelMenu", &ManagerUI::PanelMenuTemplate);
  t.Field("PanelLevel", &ManagerUI::PanelLevelTemplate);
  t.Field("PanelWin", &ManagerUI::PanelWinTemplate);
  t.Field("PanelCreator", &ManagerUI::PanelCreatorTemplate);
  t.Field("PanelMainMenu", &ManagerUI::PanelMainMenuTemplate);
  t.Field("PanelCreatorMenu", &ManagerUI::PanelCreatorMenuTemplate);
  t.Field("PanelHard", &ManagerUI::PanelHardTemplate);
  t.Field("PanelGamesForIPhoneX", &ManagerUI::PanelGamesForIPhoneXTemplate);
  t.Field("PanelLevelForIPhoneX", &ManagerUI::PanelLevelForIPhoneXTemplate);
  t.Field("PanelTips", &ManagerUI::PanelTipsTemplate);
}

}  // namespace game
