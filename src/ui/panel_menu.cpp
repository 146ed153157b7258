/*
 * Runs the title screen as two exits that meet at one hand-over. A start tap in ClickPlayOut plays
 * the welcome's out-state and Step waits for its end; guest play in OfflineYes first loads or
 * clears the progress, then waits in WaitOfflineAnim. Both ways call HandOver, which moves
 * ManagerGame and ManagerUI to the main menu stage and destroys this object. isClickOut marks that
 * the out-state has been started, isOut that Step has seen it finish, and handingOver_ lets one
 * caller through. On a first opening the welcome stands still until SetAnimatorSpeed is called.
 */
#include "ui/panel_menu.h"

#include "core/data_names.h"
#include "core/manager_game.h"
#include "core/music_manager.h"
#include "core/node_t.h"
#include "core/progress_keys.h"
#include "platform/anim/animator.h"
#include "platform/anim/tweens.h"
#include "platform/component_type.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/services.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/world.h"
#include "sdk_bridge/vu_platform.h"
#include "ui/bot_tips.h"
#include "ui/data_names.h"
#include "ui/language.h"
#include "ui/language_change.h"
#include "ui/manager_ui.h"
#include "ui/panel_game.h"
#include "ui/screen_helpers.h"

namespace game {

namespace {

constexpr std::string_view kIsChina = "isChina";  // the title animator's bool
constexpr double kWelcomeDelay = 0.8;
constexpr double kHandOverDelay = 0.3;
constexpr float kChineseStartY = 8;
constexpr std::string_view kFirstInstall = "FirstInstall";
constexpr std::string_view kVisitorData = "VisitorData";
constexpr std::string_view kAgreementTip =
    "请同意‘曜川游戏使用许可及服务协议’\n和‘曜川隐私政策’再开始游戏";
constexpr std::string_view kChineseTouch = "点 击 屏 幕";
constexpr std::string_view kTouchToStart = "TOUCH TO START";
constexpr std::string_view kHeadphoneTips[] = {
    "建议佩戴耳机以获得最佳游戏体验", "建議佩戴耳機以獲得最佳遊戲體驗", "Use headphones for the best experience",
    "ヘッドフォンのご使用をおすすめします"};

bool Chinese() { return CurrentLanguage() == 1; }

eng::Animator* AnimatorOf(eng::GameObject& object) { return object.GetComponent<eng::Animator>(); }

eng::UiText* TextAt(eng::GameObject& root, std::string_view path) {
  eng::GameObject* at = root.Find(path);
  return at ? at->GetComponent<eng::UiText>() : nullptr;
}

void Show(const eng::ObjectRef& object, bool show) {
  if (eng::GameObject* at = object.get()) at->SetActive(show);
}

void MoveX(const eng::ObjectRef& object, float x) {
  if (auto* rect = object ? object->GetComponent<eng::UiRect>() : nullptr) rect->anchoredPosition.x = x;
}

bool SignedIn() {
  ManagerGame* manager = ManagerGame::Instance();
  return manager && manager->alreadySignIn;
}

}  // namespace

// One of the three causes is enough. Step keeps asking, so a sign-in that fails while the title is
// up still opens the guest path.
bool PanelMenu::OfflineOpen() {
  ManagerGame* manager = ManagerGame::Instance();
  ManagerUI* ui = ManagerUI::Instance();
  return Tavi::VuPlatform::AdapterMissing() || (manager && manager->offlineAuto) || (ui && ui->SignInFailed());
}

void PanelMenu::OnCreate() {
  eng::Animator* animator = AnimatorOf(object());
  ManagerUI* ui = ManagerUI::Instance();
  if (!animator) return;
  // On the first open the animator is frozen until ReleaseAfterOpening sets its speed back to 1;
  // later visits play the welcome from its start at once.
  if (ui && ui->isFirstOpen) {
    animator->SetSpeed(0);
  } else {
    animator->Play(Chinese() ? states::kWelcomeStartChina : states::kWelcomeStart, 0, 0);
  }
}

void PanelMenu::OnFirstFrame() {
  eng::Animator* animator = AnimatorOf(object());
  if (animator) animator->SetBool(kIsChina, Chinese());
  if (Chinese()) {
    if (eng::UiText* start = TextAt(object(), paths::kStartLabel)) {
      SetLanguageFont(*start, 1);
      if (auto* rect = start->object().GetComponent<eng::UiRect>()) rect->anchoredPosition.y = kChineseStartY;
    }
  }
  if (OfflineOpen()) ApplyOfflineLook();
}

void PanelMenu::SetAnimatorSpeed() { StartRoutine(ReleaseAfterOpening()); }

eng::Routine PanelMenu::ReleaseAfterOpening() {
  co_await eng::Wait(kWelcomeDelay);
  if (eng::Animator* animator = AnimatorOf(object())) animator->SetSpeed(1);
  canPlayText = true;
}

void PanelMenu::ApplyOfflineLook() {
  Show(YxLoginBtn, false);
  Show(KestoLoginBtn, false);
  Show(OfflineLoginBtn, true);
  MoveX(OfflineLoginBtn, 0);
  if (eng::UiText* start = TextAt(object(), paths::kStartLabel)) start->text = std::string(Chinese() ? kChineseTouch : kTouchToStart);
}

bool PanelMenu::DialogShown() const {
  ManagerUI* ui = ManagerUI::Instance();
  return ui && ui->IsShowTips();
}

// Not a plain query: with the agreement toggle off it also shows the tip asking for consent. A
// toggle that is not set does not block; an open notice or tips dialog does.
bool PanelMenu::Gated() const {
  if (startGameToggle && !startGameToggle->isOn) {
    if (ManagerUI* ui = ManagerUI::Instance()) ui->ShowPanelTips(true, std::string(kAgreementTip));
    return true;
  }
  const bool noticeUp = firstOpenTips && firstOpenTips->activeInHierarchy();
  return noticeUp || DialogShown();
}

void PanelMenu::ClickOffline() {
  if (Gated()) return;
  // The key is written by OfflineYes, so closing the notice without accepting brings it up again
  // on the next press.
  if (eng::Prefs().HasKey(kFirstInstall)) {
    OfflineYes();
  } else {
    Show(firstOpenTips, true);
  }
}

void PanelMenu::FirstOpenClose() { Show(firstOpenTips, false); }

void PanelMenu::OfflineYes() {
  ManagerGame* manager = ManagerGame::Instance();
  if (!manager) return eng::LogError("title: guest play needs the game manager");
  // An account's progress its cloud never confirmed is set aside first; if it cannot be, the
  // device stays as it is.
  if (!manager->SetOpenId("")) return;
  Show(firstOpenTips, false);
  eng::Preferences& prefs = eng::Prefs();
  prefs.SetInt(kFirstInstall, 1);
  manager->isOnline = false;
  manager->isvisitor = true;
  manager->openId.clear();
  if (NodeT* loader = LevelLoader()) {
    // The steps hang on each other through &&: without a stored record nothing is loaded, and
    // SetLoadUserInfo runs only after the JSON was read. False covers both a missing and an
    // unreadable record, and either ends in ClearLoad.
    const bool restored = prefs.HasKey(kVisitorData) && [&] {
      loader->SetNeedToClear(true);
      return loader->LoadUserInfoJson(prefs.GetString(kVisitorData)) && loader->SetLoadUserInfo();
    }();
    if (!restored) {
      // A guest record that cannot be read starts fresh rather than keep a half-read state.
      if (prefs.HasKey(kVisitorData)) eng::LogWarning("title: the guest progress cannot be read; a fresh start");
      loader->SetNeedToClear(false);
      loader->ClearLoad();
    }
  }
  // The wait starts in either case. The out-state is left alone when a start tap has begun it,
  // since playing it again would restart it from time 0.
  StartRoutine(WaitOfflineAnim());
  if (!isClickOut) {
    isClickOut = true;
    if (MusicManager* music = MusicManager::Instance()) music->PlayEnterMuc();
    PlayWelcomeOut();
  }
}

void PanelMenu::PlayWelcomeOut() {
  if (eng::Animator* animator = AnimatorOf(object())) {
    // The animator may still be held at speed 0 by OnCreate, and the out-state would then never
    // reach its end.
    animator->SetSpeed(1);
    animator->Play(Chinese() ? states::kWelcomeOutChina : states::kWelcomeOut, 0, 0);
  }
}

eng::Routine PanelMenu::WaitOfflineAnim() {
  eng::Handle<eng::Animator> animator(AnimatorOf(object()));
  // One frame passes first, so that the time read below belongs to the out-state and not to the
  // state it replaced. A time above 1 means one full pass; a destroyed animator also ends the
  // wait.
  co_await eng::NextFrame();
  co_await eng::Until([animator] { return !animator || animator->NormalizedTime(0) > 1; });
  if (MusicManager* music = MusicManager::Instance()) music->beginPlayBG = true;
  HandOver();
}

void PanelMenu::HandOver() {
  if (handingOver_) return;
  handingOver_ = true;
  StartRoutine(WaitWelcomeOut());
}

eng::Routine PanelMenu::WaitWelcomeOut() {
  co_await eng::Wait(kHandOverDelay);
  if (ManagerGame* manager = ManagerGame::Instance()) manager->SetGameStage(GameStage::MAINMENU);
  if (ManagerUI* ui = ManagerUI::Instance()) ui->SetStage(ManagerUI::UIStage::MAINMENU);
  // Destroyed last, because this routine runs on the object it removes.
  world().Destroy(&object());
}

// Starts the exit but does not finish it: Step hands over once the out-state has played through. A
// second tap finds isClickOut set and does nothing.
void PanelMenu::ClickPlayOut() {
  const eng::PlatformId platform = eng::Platform();
  if (platform == eng::PlatformId::Other || isClickOut || DialogShown()) return;
  if (!SignedIn() && !OfflineOpen()) return;
  isClickOut = true;
  if (MusicManager* music = MusicManager::Instance()) music->PlayEnterMuc();
  PlayWelcomeOut();
}

// Fades in over 1 s, holds for 0.5 s and fades out over 0.8 s, 2.3 s in all. The callback keeps a
// handle because the label can be destroyed with the title before the first fade ends.
void PanelMenu::FadeWelcomeText(eng::UiText* text) {
  if (!text) return;
  eng::Handle<eng::UiText> label(text);
  eng::tween::Fade(static_cast<eng::ColorTarget&>(*text), 1, 1, eng::TweenOptions().OnComplete([label] {
    if (eng::UiText* shown = label.get())
      eng::tween::Fade(static_cast<eng::ColorTarget&>(*shown), 0, 0.8, eng::TweenOptions().Delay(0.5));
  }));
}

void PanelMenu::ChangeTipsText() {
  eng::UiText* tip = TextAt(object(), paths::kLogoText);
  const int code = CurrentLanguage();
  // Codes start at 1 and the array at 0, so code 3 reads index 2, the English tip. The check keeps
  // the index inside the four entries.
  if (!tip || !IsLanguageCode(code)) return;
  tip->text = std::string(kHeadphoneTips[code - 1]);
  SetLanguageFont(*tip, code);
}

void PanelMenu::Step() {
  if (canPlayText) {
    canPlayText = false;
    FadeWelcomeText(t1.get());
    FadeWelcomeText(t2.get());
  }
  eng::Animator* animator = AnimatorOf(object());
  if (!animator) return;
  const std::string& state = animator->CurrentStateName(0);
  if (state == states::kLogoStart) ChangeTipsText();
  // The offline path holds over whatever the sign-in look last showed.
  if (OfflineOpen()) ApplyOfflineLook();
  const eng::PlatformId platform = eng::Platform();
  // On PlatformId::Other this path stays closed, and guest play leaves through WaitOfflineAnim
  // alone.
  if (platform == eng::PlatformId::Other || DialogShown() || isOut) return;
  const bool outDone = (state == states::kWelcomeOut || state == states::kWelcomeOutChina) && animator->NormalizedTime(0) > 1;
  if (!outDone || (!SignedIn() && !OfflineOpen())) return;
  isOut = true;
  if (MusicManager* music = MusicManager::Instance()) music->beginPlayBG = true;
  HandOver();
}

void PanelTips::ClickOk() { object().SetActive(false); }

RS_REGISTER_COMPONENT(PanelMenu, "PanelMenu") {
  t.Field("t1", &PanelMenu::t1);
  t.Field("t2", &PanelMenu::t2);
  t.Field("YxLoginBtn", &PanelMenu::YxLoginBtn);
  t.Field("KestoLoginBtn", &PanelMenu::KestoLoginBtn);
  t.Field("OfflineLoginBtn", &PanelMenu::OfflineLoginBtn);
  t.Field("firstOpenTips", &PanelMenu::firstOpenTips);
  t.Field("startGameToggle", &PanelMenu::startGameToggle);
  t.Method("ClickPlayOut", &PanelMenu::ClickPlayOut);
  t.Method("ClickOffline", &PanelMenu::ClickOffline);
  t.Method("OfflineYes", &PanelMenu::OfflineYes);
  t.Method("FirstOpenClose", &PanelMenu::FirstOpenClose);
}

RS_REGISTER_COMPONENT(PanelTips, "PanelTips") { t.Method("ClickOk", &PanelTips::ClickOk); }

}  // namespace game
