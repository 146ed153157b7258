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
constexpr double kLoginLookDelay = 0.3;
constexpr double kWelcomeDelay = 0.8;
constexpr double kHandOverDelay = 0.3;
constexpr float kChineseStartY = 8;
constexpr float kLogoutShownY = -86, kLogoutHiddenY = -226;
constexpr double kLogoutSlide = 1;
constexpr std::string_view kFirstInstall = "FirstInstall";
constexpr std::string_view kVisitorData = "VisitorData";
constexpr std::string_view kLocalOpenId = "localOpenId";
constexpr std::string_view kLocalChannel = "localChannel";
constexpr std::string_view kPageIndex = "PageIndex";
constexpr std::string_view kAgreementTip =
    "请同意‘曜川游戏使用许可及服务协议’\n和‘曜川隐私政策’再开始游戏";
constexpr std::string_view kPleaseLogin = "请 登 陆";
constexpr std::string_view kLoginFailedMenu = "登 录 失 败menu";
constexpr std::string_view kLoginFailedTips = "登 录 失 败tips";
constexpr std::string_view kLoginSucceeded = "登 录 成 功！";
constexpr std::string_view kLoginFailedNetwork = "登 录 失 败,请 检 查 网 络 或 稍 后 重 试";
constexpr std::string_view kChineseTouch = "点 击 屏 幕";
constexpr std::string_view kTouchToStart = "TOUCH TO START";
constexpr std::string_view kKestoLinked = "Kesto已绑定";
constexpr std::string_view kTalloLinked = "塔洛已绑定";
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

eng::Color ImageColor(const eng::ObjectRef& object) {
  auto* image = object ? object->GetComponent<eng::UiImage>() : nullptr;
  return image ? image->color : eng::Color{1, 1, 1, 1};
}

std::string Text(std::string_view key) {
  LanguageChange* language = LanguageChange::Instance();
  return language ? language->Change(key) : std::string(key);
}

bool SignedIn() {
  ManagerGame* manager = ManagerGame::Instance();
  return manager && manager->alreadySignIn;
}

}  // namespace

bool PanelMenu::OfflineOpen() {
  ManagerGame* manager = ManagerGame::Instance();
  ManagerUI* ui = ManagerUI::Instance();
  return Tavi::VuPlatform::AdapterMissing() || (manager && manager->offlineAuto) || (ui && ui->SignInFailed());
}

void PanelMenu::OnCreate() {
  eng::Animator* animator = AnimatorOf(object());
  ManagerUI* ui = ManagerUI::Instance();
  if (!animator) return;
  if (ui && ui->isFirstOpen) {
    animator->SetSpeed(0);
  } else {
    animator->Play(Chinese() ? states::kWelcomeStartChina : states::kWelcomeStart, 0, 0);
  }
}

void PanelMenu::OnFirstFrame() {
  KestoBtnColor = ImageColor(KestoLoginBtn);
  YxBtnColor = ImageColor(YxLoginBtn);
  (void)eng::Prefs().GetInt(kPageIndex);
  Invoke("LoginChange", kLoginLookDelay);
  eng::Animator* animator = AnimatorOf(object());
  if (animator) animator->SetBool(kIsChina, Chinese());
  if (Chinese()) {
    if (eng::UiText* start = TextAt(object(), paths::kTextStart)) {
      SetLanguageFont(*start, 1);
      if (auto* rect = start->object().GetComponent<eng::UiRect>()) rect->anchoredPosition.y = kChineseStartY;
    }
  }
  LoginChangeForDiff();
}

void PanelMenu::SetAnimatorSpeed() { StartRoutine(ReleaseAfterOpening()); }

eng::Routine PanelMenu::ReleaseAfterOpening() {
  co_await eng::Wait(kWelcomeDelay);
  if (eng::Animator* animator = AnimatorOf(object())) animator->SetSpeed(1);
  canPlayText = true;
}

TitleLayout LayoutFor(eng::PlatformId platform, bool offline) {
  if (offline) return {true, false, false, 0.0f, {}, {}};
  if (platform == eng::PlatformId::Android) return {false, true, true, {}, -260.0f, 260.0f};
  // The sign-in apps are taken as not installed on iPhone: nothing reports them here.
  if (platform == eng::PlatformId::IPhone) return {true, false, false, 0.0f, {}, {}};
  return {true, true, true, {}, {}, {}};
}

void PanelMenu::LoginChangeForDiff() {
  const bool offline = OfflineOpen();
  const TitleLayout layout = LayoutFor(eng::Platform(), offline);
  // The layout hides and moves; only the offline path shows the guest button.
  if (!layout.guest || offline) Show(OfflineLoginBtn, layout.guest);
  if (!layout.tallo) Show(YxLoginBtn, false);
  if (!layout.kesto) Show(KestoLoginBtn, false);
  if (layout.guestX) MoveX(OfflineLoginBtn, *layout.guestX);
  if (layout.talloX) MoveX(YxLoginBtn, *layout.talloX);
  if (layout.kestoX) MoveX(KestoLoginBtn, *layout.kestoX);
  if (offline) ApplyOfflineLook();
}

void PanelMenu::ApplyOfflineLook() {
  appliedOffline_ = true;
  if (eng::UiText* start = TextAt(object(), paths::kTextStart)) start->text = std::string(Chinese() ? kChineseTouch : kTouchToStart);
}

void PanelMenu::LoginChange() {
  ManagerGame* manager = ManagerGame::Instance();
  eng::UiText* start = TextAt(object(), paths::kTextStart);
  LanguageChange* language = LanguageChange::Instance();
  eng::UiText* badgeLabel = AlreadyLogin ? TextAt(*AlreadyLogin, paths::kBadgeText) : nullptr;
  auto linkedLook = [&](bool tallo) {
    if (language && badgeLabel) language->_text = badgeLabel;
    if (badgeLabel) badgeLabel->text = Text(tallo ? kTalloLinked : kKestoLinked);
    if (eng::GameObject* icon = AlreadyLogin ? AlreadyLogin->Find(paths::kBadgeImage) : nullptr)
      if (auto* image = icon->GetComponent<eng::UiImage>()) image->color = tallo ? YxBtnColor : KestoBtnColor;
  };
  auto signedInLook = [&](bool touchText) {
    Show(YxLoginBtn, false);
    Show(KestoLoginBtn, false);
    Show(OfflineLoginBtn, false);
    Show(AlreadyLogin, true);
    if (touchText && start) {
      start->text = std::string(Chinese() ? kChineseTouch : kTouchToStart);
      if (!Chinese()) eng::LogDebug("距自己改变" + std::to_string(CurrentLanguage()));
    }
    if (auto* rect = LogoutBtn ? LogoutBtn->GetComponent<eng::UiRect>() : nullptr)
      eng::tween::AnchoredY(*rect, kLogoutShownY, kLogoutSlide);
  };
  if (manager && manager->alreadySignIn) {
    const auto channel = manager->loginChannel;
    if (channel == Orin::ChannelType::Tallo) linkedLook(true);
    if (channel == Orin::ChannelType::Kesto) linkedLook(false);
    signedInLook(channel != Orin::ChannelType::Empty);
  } else if (!(manager && manager->istimeout)) {
    Show(YxLoginBtn, true);
    Show(KestoLoginBtn, true);
    Show(OfflineLoginBtn, true);
    Show(AlreadyLogin, false);
    if (start) start->text = Text(kPleaseLogin);
    if (auto* rect = LogoutBtn ? LogoutBtn->GetComponent<eng::UiRect>() : nullptr)
      eng::tween::AnchoredY(*rect, kLogoutHiddenY, kLogoutSlide);
  } else if (eng::Prefs().HasKey(kLocalOpenId) && (manager->bAutoLogin || manager->offlineAuto)) {
    const std::string channel = eng::Prefs().GetString(kLocalChannel);
    if (channel == "Tallo" || channel == "TalloByQR") linkedLook(true);
    if (channel == "Kesto" || channel == "KestoByQR") linkedLook(false);
    signedInLook(true);
  }
  LoginChangeForDiff();
}

void PanelMenu::SetStartText(const std::string& text) {
  if (eng::UiText* start = TextAt(object(), paths::kTextStart)) start->text = text;
}

void PanelMenu::ResetLogin() {
  Show(YxLoginBtn, true);
  Show(KestoLoginBtn, true);
  Show(OfflineLoginBtn, true);
  Show(AlreadyLogin, false);
  SetStartText(Text(kPleaseLogin));
  LoginChangeForDiff();
  if (auto* rect = LogoutBtn ? LogoutBtn->GetComponent<eng::UiRect>() : nullptr)
    eng::tween::AnchoredY(*rect, kLogoutHiddenY, kLogoutSlide);
}

void PanelMenu::ResetMenuText() { SetStartText(Text(kLoginFailedMenu)); }
void PanelMenu::SetLoginText(const std::string& text) { SetStartText(text); }
void PanelMenu::LoginFall() { SetStartText(Text(kLoginFailedNetwork)); }
void PanelMenu::ShowLoginSuccess() { StartRoutine(ToastAtStandby(std::string(kLoginSucceeded))); }
void PanelMenu::ShowLoginFail() { StartRoutine(ToastAtStandby(std::string(kLoginFailedTips))); }

eng::Routine PanelMenu::ToastAtStandby(std::string key) {
  eng::Handle<eng::Animator> animator(AnimatorOf(object()));
  co_await eng::NextFrame();
  co_await eng::Until([animator] {
    if (!animator) return true;
    const std::string& state = animator->CurrentStateName(0);
    return state == states::kWelcomeStandby || state == states::kWelcomeStandbyChina;
  });
  ManagerUI* ui = ManagerUI::Instance();
  eng::GameObject* toast = ui ? ui->BotTips.get() : nullptr;
  if (BotTips* tips = toast ? toast->GetComponent<BotTips>() : nullptr) tips->ShowBotTips(Text(key));
}

bool PanelMenu::DialogShown() const {
  ManagerUI* ui = ManagerUI::Instance();
  return ui && ui->IsShowTips();
}

bool PanelMenu::Gated() const {
  if (startGameToggle && !startGameToggle->isOn) {
    if (ManagerUI* ui = ManagerUI::Instance()) ui->ShowPanelTips(true, std::string(kAgreementTip));
    return true;
  }
  const bool noticeUp = firstOpenTips && firstOpenTips->activeInHierarchy();
  return noticeUp || DialogShown();
}

void PanelMenu::ClickYxLogin() {
  if (Gated()) return;
  // Signing in belongs to the account layer; until it answers, the title waits as it is.
  eng::LogInfo("title: sign-in with Tallo asked");
}

void PanelMenu::ClickKestoLogin() {
  if (Gated()) return;
  eng::LogInfo("title: sign-in with Kesto asked");
}

void PanelMenu::ClickOffline() {
  if (Gated()) return;
  if (eng::Prefs().HasKey(kFirstInstall)) {
    OfflineYes();
  } else {
    Show(firstOpenTips, true);
  }
}

void PanelMenu::FirstOpenClose() { Show(firstOpenTips, false); }

void PanelMenu::OfflineYes() {
  Show(firstOpenTips, false);
  eng::Preferences& prefs = eng::Prefs();
  prefs.SetInt(kFirstInstall, 1);
  if (ManagerGame* manager = ManagerGame::Instance()) {
    manager->isOnline = false;
    manager->isvisitor = true;
    manager->openId.clear();
  }
  prefs.SetString(kLocalOpenId, "");
  if (NodeT* loader = LevelLoader()) {
    const bool restored = prefs.HasKey(kVisitorData) && [&] {
      loader->SetNeedToClear(true);
      if (!loader->LoadUserInfoJson(prefs.GetString(kVisitorData))) return false;
      loader->SetLoadUserInfo();
      return true;
    }();
    if (!restored) {
      // A guest record that cannot be read starts fresh rather than keep a half-read state.
      if (prefs.HasKey(kVisitorData)) eng::LogWarning("title: the guest progress cannot be read; a fresh start");
      loader->SetNeedToClear(false);
      loader->ClearLoad();
    }
  }
  StartRoutine(WaitOfflineAnim());
  if (!isClickOut) {
    isClickOut = true;
    if (MusicManager* music = MusicManager::Instance()) music->PlayEnterMuc();
    PlayWelcomeOut();
  }
}

void PanelMenu::PlayWelcomeOut() {
  if (eng::Animator* animator = AnimatorOf(object())) {
    animator->SetSpeed(1);
    animator->Play(Chinese() ? states::kWelcomeOutChina : states::kWelcomeOut, 0, 0);
  }
}

eng::Routine PanelMenu::WaitOfflineAnim() {
  eng::Handle<eng::Animator> animator(AnimatorOf(object()));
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
  world().Destroy(&object());
}

void PanelMenu::ClickPlayOut() {
  const eng::PlatformId platform = eng::Platform();
  if (platform == eng::PlatformId::Other || isClickOut || DialogShown()) return;
  if (!SignedIn() && !OfflineOpen()) return;
  isClickOut = true;
  if (MusicManager* music = MusicManager::Instance()) music->PlayEnterMuc();
  PlayWelcomeOut();
}

void PanelMenu::ClickLogOut() {
  if (isClickOut || DialogShown()) return;
  eng::LogDebug("登出Click");
}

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
  // A failed sign-in while the title shows opens the offline path.
  if (OfflineOpen() && !appliedOffline_) LoginChangeForDiff();
  const eng::PlatformId platform = eng::Platform();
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
  t.Field("AlreadyLogin", &PanelMenu::AlreadyLogin);
  t.Field("firstOpenTips", &PanelMenu::firstOpenTips);
  t.Field("LogoutBtn", &PanelMenu::LogoutBtn);
  t.Field("startGameToggle", &PanelMenu::startGameToggle);
  t.Method("LoginChange", &PanelMenu::LoginChange);
  t.Method("ClickPlayOut", &PanelMenu::ClickPlayOut);
  t.Method("ClickYxLogin", &PanelMenu::ClickYxLogin);
  t.Method("ClickKestoLogin", &PanelMenu::ClickKestoLogin);
  t.Method("ClickOffline", &PanelMenu::ClickOffline);
  t.Method("OfflineYes", &PanelMenu::OfflineYes);
  t.Method("FirstOpenClose", &PanelMenu::FirstOpenClose);
  t.Method("ClickLogOut", &PanelMenu::ClickLogOut);
}

RS_REGISTER_COMPONENT(PanelTips, "PanelTips") { t.Method("ClickOk", &PanelTips::ClickOk); }

}  // namespace game
