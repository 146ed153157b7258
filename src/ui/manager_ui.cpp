/*
 * Makes, shows, hides and destroys the game's panels. SetStage maps a stage to a set of panel
 * calls, and other code may also call those directly. Each panel has a template and a live
 * reference: Show builds the panel when the reference is empty and otherwise reactivates it. The
 * two stage lists need more than an active object, as their canvas group must be opened too, and
 * for the level list that depends on the stage ManagerGame holds. That stage therefore has to be
 * set before the list is shown.
 */
#include "ui/manager_ui.h"

#include <array>
#include <string_view>

#include "core/data_names.h"
#include "core/manager_game.h"
#include "creator/panel_creator.h"
#include "platform/anim/animator.h"
#include "platform/anim/tweens.h"
#include "sdk_bridge/tavi_codes.h"
#include "sdk_bridge/tavi_event.h"
#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_text.h"
#include "platform/world.h"
#include "ui/data_names.h"
#include "ui/language.h"
#include "ui/panel_game.h"
#include "ui/screen_helpers.h"
#include "ui/stage_scroller.h"

namespace game {

namespace {

constexpr double kHudFadeIn = 1.6;
constexpr double kCreditFade = 1;
constexpr double kCreditHold = 2;
constexpr int kListPageLayer = 1;

// The credit line after `make`: the studio, the production credit and the slogan.
constexpr std::array<std::string_view, 4> kCredits = {
    "涟漪之歌工作室\n音乐、美术与程序：涟漪之歌小组\n先聆听，再让它荡漾开去。",
    "漣漪之歌工作室\n音樂、美術與程式：漣漪之歌小組\n先聆聽，再讓它蕩漾開去。",
    "Ripplesong Studio\nMusic, art and code by the Ripplesong team\nListen first, then let it ripple.",
    "リップルソング・スタジオ\n音楽・アート・プログラム：リップルソング制作チーム\nまず聴いて、それから波紋を広げよう。",
};
constexpr std::string_view kMake = "涟 · Ripplesong\n";

// Looks at the panel's own flag, so a panel under an inactive parent still counts as live and can
// be hidden.
bool IsLive(const eng::ObjectRef& live) { return live && live->activeSelf(); }

}  // namespace

void ManagerUI::OnCreate() {
  instance_ = this;
  eng::Handle<ManagerUI> self(this);
  // The handler keeps a handle instead of `this`, so a result that arrives after this object is
  // gone finds null and does nothing.
  Tavi::TaviEvent::Instance().LoginEvent.Add(this, [self](const Tavi::LoginRet& result) {
    // No stored login is no failure: the kit works and the player signs in on the title.
    const bool failed = result.flag != Tavi::eFlag::eFlag_Succ && result.flag != Tavi::eFlag::eFlag_Local_Invalid;
    if (ManagerUI* ui = self.get(); ui && failed) ui->signInFailed_ = true;
  });
}

// `this` is the key the handler was added under, so exactly that registration is removed.
void ManagerUI::OnDestroyed() { Tavi::TaviEvent::Instance().LoginEvent.Remove(this); }

void ManagerUI::OnFirstFrame() {
  SetStage(UIStage::MAIN);
  make = std::string(kMake);
}

bool ManagerUI::NotchedLayout() const {
  ManagerGame* manager = ManagerGame::Instance();
  return manager && manager->isIPhoneX;
}

// Returns null only if the panel could not be made. Once `live` is set, `source` and `slot` are
// ignored, so a template choice matters only for the first show. `created` lets a caller do its
// one-time setup, or skip work meant for a reused panel.
eng::GameObject* ManagerUI::Show(const eng::TemplateRef& source, std::string_view slot, eng::ObjectRef& live,
                                 bool* created) {
  if (created) *created = false;
  if (!live) {
    live = panels_.Make(world(), source, slot, &object());
    if (!live) return nullptr;
    if (created) *created = true;
  }
  live->SetActive(true);
  return live.get();
}

void ManagerUI::Hide(const eng::ObjectRef& live) {
  if (IsLive(live)) live->SetActive(false);
}

// Besides deactivating the list, this makes its group transparent and inert, so a later bare
// SetActive(true), as in the WIN stage, does not reveal it.
void ManagerUI::HideList(const eng::ObjectRef& live) {
  if (!IsLive(live)) return;
  live->SetActive(false);
  SetGroup(live.get(), 0, false);
}

void ManagerUI::OpenList(const eng::ObjectRef& live) { SetGroup(live.get(), 1, true); }

// The reference is not cleared here; Show relies on it testing false once its object is destroyed,
// and then builds a new panel.
void ManagerUI::DestroyLive(eng::ObjectRef& live) {
  if (live) world().Destroy(live.get());
}

// Only arranges panels: the stage is not stored here, and ManagerGame's own stage is not changed.
// Callers that need both set both, as the endless path of MainItem does.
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
      DestroyLive(panelMenu);
      showPanelCreatorMenu(true);
      ShowPanelGame(false);
      break;
    case UIStage::LEVEL:
    case UIStage::HARDLEVEL: {
      if (stage == UIStage::LEVEL) showPanelLevel(true); else ShowPanelHard(true);
      ManagerGame* manager = ManagerGame::Instance();
      // While the manager is moving on to the next scene, the win panel is left up instead of
      // being hidden with the rest.
      if (!(manager && manager->IsNextScene)) showPanelWin(false);
      ShowPanelGame(false);
      break;
    }
    case UIStage::LISTEN:
      // A stage entered straight from a menu screen leaves no menu over it.
      DestroyLive(panelMenu);
      DestroyLive(panelMainMenu);
      showPanelLevel(false);
      ShowPanelGame(true);
      ShowPanelHard(false);
      break;
    case UIStage::RANDLISTEN:
      // Unlike LISTEN, this leaves the two stage lists as they are.
      DestroyLive(panelMenu);
      DestroyLive(panelMainMenu);
      ShowPanelGame(true);
      break;
    case UIStage::GAMMING: break;
    case UIStage::WIN: {
      // The level list is activated unless the level is the editor's or the endless one or the
      // scene is the official one; the official scene activates the challenge list instead.
      // Neither list is built here if it does not exist yet.
      const std::string level = CurrentLevelName();
      const std::string scene = StageSceneName();
      // Only the object: its group stays transparent and inert behind the win panel.
      if (level != scenes::kEditorToScenes && level != scenes::kRand && scene != scenes::kOfficialScene) {
        if (panelLevel) panelLevel->SetActive(true);
      } else if (scene == scenes::kOfficialScene) {
        if (panelHard) panelHard->SetActive(true);
      }
      showPanelWin(true);
      break;
    }
    case UIStage::LOST:
      // A loss touches the panels only when the game stage is END.
      if (CurrentGameStage() == GameStage::END) ClearAll();
      break;
  }
}

void ManagerUI::ShowPanelBefore(bool show) {
  if (show) Show(PanelBeforeTemplate, "PanelBefore", panelBefore); else Hide(panelBefore);
}

void ManagerUI::ShowPanelMenu(bool show) {
  if (!show) return;  // the title panel removes itself when it leaves
  bool created = false;
  eng::GameObject* panel = Show(PanelMenuTemplate, "PanelMenu", panelMenu, &created);
  // The canvas becomes the parent only when the panel has just been made; a reused one already has
  // its place.
  if (!panel || !created) return;
  if (eng::GameObject* canvas = MainCanvas(world())) panel->SetParent(canvas);
}

void ManagerUI::showPanelMainMenu(bool show) {
  if (show) Show(PanelMainMenuTemplate, "PanelMainMenu", panelMainMenu); else Hide(panelMainMenu);
}

void ManagerUI::showPanelCreatorMenu(bool show) {
  if (show) Show(PanelCreatorMenuTemplate, "PanelCreatorMenu", panelCreatorMenu); else Hide(panelCreatorMenu);
}

// Both layouts share the one reference `panelLevel`, so whichever is built first is reused by
// later calls.
void ManagerUI::showPanelLevel(bool show) {
  if (!show) return HideList(panelLevel);
  if (NotchedLayout()) {
    Show(PanelLevelForIPhoneXTemplate, "PanelLevelForIPhoneX", panelLevel);
  } else {
    Show(PanelLevelTemplate, "PanelLevel", panelLevel);
  }
  // In any other stage the list is active but its group is not opened, which lets SetStage prepare
  // it without putting it over the current screen.
  if (CurrentGameStage() != GameStage::LEVEL || !panelLevel) return;
  OpenList(panelLevel);
  // Undoes the stage cell's press, which holds the list still while its stage loads.
  for (std::string_view path : {paths::kNormalScroller, paths::kHideScroller})
    if (StageScroller* scroller = ScrollerAt(panelLevel.get(), path)) scroller->SetScrollSensitivity(kListScrollSensitivity);
}

// A list made by this call keeps the state its template gives it. Only a reused one is reopened,
// since HideList closed its group, and gets its scroll sensitivity back.
void ManagerUI::ShowPanelHard(bool show) {
  if (!show) return HideList(panelHard);
  bool created = false;
  if (!Show(PanelHardTemplate, "PanelHard", panelHard, &created) || created) return;
  OpenList(panelHard);
  if (StageScroller* scroller = ScrollerAt(panelHard.get(), paths::kHardScroller))
    scroller->SetScrollSensitivity(kListScrollSensitivity);
}

void ManagerUI::ShowPanelGame(bool show) {
  if (!show) return Hide(panelGame);
  if (!panelGame) {
    if (NotchedLayout()) {
      Show(PanelGamesForIPhoneXTemplate, "PanelGamesForIPhoneX", panelGame);
    } else {
      Show(PanelGamesTemplate, "PanelGames", panelGame);
    }
    if (!panelGame) return;
  }
  // Cleared before the HUD is activated, so a reset that was under way when it was hidden does not
  // carry over into the new show.
  if (PanelGame* hud = panelGame->GetComponent<PanelGame>()) hud->isReseting = false;
  panelGame->SetActive(true);
  ManagerGame* manager = ManagerGame::Instance();
  // Runs at each show, not just the first, and brings the manager's group to full opacity over 1.6
  // s.
  if (manager && manager->canvasGroup)
    eng::tween::Fade(*manager->canvasGroup, 1, kHudFadeIn, eng::TweenOptions().WithEase(eng::Ease::Linear));
}

// While the HUD is on its way back, a request to show is turned into a hide, so a late win does
// not cover the screen being returned to. Otherwise the win animation runs at every show, for a
// reused panel too.
void ManagerUI::showPanelWin(bool show) {
  PanelGame* hud = PanelGame::Instance();
  if (!show || (hud && hud->isBacking)) return Hide(panelWin);
  if (Show(PanelWinTemplate, "PanelWin", panelWin)) WinAnimation();
}

void ManagerUI::ShowPanelCreator(bool show) {
  if (show) Show(PanelCreatorTemplate, "PanelCreator", panelCreator); else Hide(panelCreator);
}

// There is no panel for a loss: showing it reloads the level. The request is dropped while the
// creator's board is refreshing, and hiding does nothing.
void ManagerUI::showPanelLost(bool show) {
  if (!show) return;
  PanelCreator* board = PanelCreator::Instance();
  if (board && board->isRefreshing) return;
  if (ManagerGame* manager = ManagerGame::Instance()) manager->ReloadLevel();
}

void ManagerUI::ShowPanelTips(bool show, const std::string& text) {
  if (!show) return Hide(panelTips);
  eng::GameObject* tips = Show(PanelTipsTemplate, "PanelTips", panelTips);
  if (!tips) return;
  // The popup is already active here, so one without the label or its text component still
  // appears, with its caption unchanged.
  if (eng::GameObject* label = tips->Find(paths::kTipsText))
    if (auto* caption = label->GetComponent<eng::UiText>()) caption->text = text;
}

// Click handlers use this to ignore presses while the popup is up. A popup under an inactive
// parent does not count as shown.
bool ManagerUI::IsShowTips() const { return panelTips && panelTips->activeInHierarchy(); }

void ManagerUI::InCreator() {
  // The creator entered straight from a menu screen leaves no menu over its board.
  DestroyLive(panelMenu);
  DestroyLive(panelMainMenu);
  ShowPanelCreator(true);
  DestroyLive(panelCreatorMenu);
  ShowPanelGame(true);
  // Comes last because the HUD is found by its tag and may only have been made by the line before.
  // It exists during editing but is transparent and takes no input.
  SetGroup(world().FindWithTag(tags::kPanelGame), 0, false);
}

// The HUD and the board are destroyed rather than hidden, so the next entry or stage builds both
// afresh.
void ManagerUI::OutCreator() {
  showPanelCreatorMenu(true);
  DestroyLive(panelGame);
  DestroyLive(panelCreator);
}

// Plays the change of page on the list's animator layer 1; without a list, or without an animator
// on it, nothing happens.
void ManagerUI::PanelLevelNormal2Hide() {
  if (auto* list = panelLevel ? panelLevel->GetComponent<eng::Animator>() : nullptr)
    list->Play(states::kNormal2Hide, kListPageLayer);
}

void ManagerUI::PanelLevelHide2Normal() {
  if (auto* list = panelLevel ? panelLevel->GetComponent<eng::Animator>() : nullptr)
    list->Play(states::kHide2Normal, kListPageLayer);
}

// Writes the credit into the options panel and fades it in and out again. The result is true on
// every path, so it does not tell whether a credit was shown.
bool ManagerUI::m() {
  eng::GameObject* options = world().FindWithTag(tags::kPanelOption);
  eng::GameObject* holder = options ? options->Find(paths::kCreditText) : nullptr;
  auto* credit = holder ? holder->GetComponentInChildren<eng::UiText>(true) : nullptr;
  if (!credit) return true;
  const int code = CurrentLanguage();
  // Codes start at 1 and the array at 0, so code 3 takes entry 2, the English text. An unknown
  // code falls back to entry 0.
  credit->text = make + std::string(kCredits[static_cast<std::size_t>(IsLanguageCode(code) ? code - 1 : 0)]);
  // The text can be destroyed with its panel before the first fade ends, so the callback goes
  // through a handle. In full, the credit takes 1 s to appear, holds for 2 s and takes 1 s to
  // vanish.
  eng::Handle<eng::UiText> faded(credit);
  eng::tween::Fade(static_cast<eng::ColorTarget&>(*credit), 1, kCreditFade, eng::TweenOptions().OnComplete([faded] {
    if (eng::UiText* text = faded.get())
      eng::tween::Fade(static_cast<eng::ColorTarget&>(*text), 0, kCreditFade, eng::TweenOptions().Delay(kCreditHold));
  }));
  return true;
}

// The registered names lack the members' Template suffix: "PanelMenu" stands for
// PanelMenuTemplate, not for the live reference panelMenu.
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
  t.Field("BotTips", &ManagerUI::BotTips);
}

}  // namespace game
