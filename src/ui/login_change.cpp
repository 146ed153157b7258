/*
 * Keeps the title's sign-in controls in step with the account state held by ManagerGame.
 * LoginChange picks the signed-in, signed-out or offline look, while ResetLogin forces the
 * signed-out one. ShowButtons turns on all three buttons whatever the platform, so
 * LoginChangeForDiff has to run afterwards to take away those that do not belong. Clicks pass
 * MayAct before they reach the manager, and a login click also blocks the panel's input.
 */
#include "ui/login_change.h"

#include "core/account_notices.h"
#include "core/account_texts.h"
#include "core/data_names.h"
#include "core/manager_game.h"
#include "platform/anim/animator.h"
#include "platform/anim/tweens.h"
#include "platform/component_type.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/services.h"
#include "platform/storage/platform_info.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/ui_toggle.h"
#include "sdk_bridge/tavi_codes.h"
#include "ui/data_names.h"
#include "ui/language.h"
#include "ui/language_change.h"
#include "ui/manager_ui.h"

namespace game {

namespace {

constexpr double kFirstLookDelay = 0.3;
constexpr float kLogoutShownY = -86, kLogoutHiddenY = -226;
constexpr double kLogoutSlide = 1;
constexpr float kAndroidKestoX = 260, kAndroidTalloX = -260, kIphoneKestoAloneX = -460, kIphoneGuestAloneX = 0;
// Shown as it stands in every language.
constexpr std::string_view kAgreementTip = "请同意‘Ripplesong游戏使用许可及服务协议’\n和‘Ripplesong隐私政策’再开始游戏";

void SetShown(const eng::ObjectRef& ref, bool shown) {
  if (eng::GameObject* object = ref.get()) object->SetActive(shown);
}

// A missing object counts as not shown, and so does one whose parent is inactive.
bool Shown(const eng::ObjectRef& ref) {
  eng::GameObject* object = ref.get();
  return object && object->activeInHierarchy();
}

void MoveX(const eng::ObjectRef& ref, float x) {
  eng::GameObject* object = ref.get();
  if (auto* rect = object ? object->GetComponent<eng::UiRect>() : nullptr) rect->anchoredPosition.x = x;
}

eng::UiImage* ImageOf(const eng::ObjectRef& ref) {
  eng::GameObject* object = ref.get();
  return object ? object->GetComponent<eng::UiImage>() : nullptr;
}

}  // namespace

void PanelMenuSignIn::OnFirstFrame() {
  // ShowBadge later tints the badge's icon with these colours; a button without an image leaves
  // the default white.
  if (eng::UiImage* image = ImageOf(KestoLoginBtn)) KestoBtnColor = image->color;
  if (eng::UiImage* image = ImageOf(YxLoginBtn)) YxBtnColor = image->color;
  // The account state is first looked at after 0.3 s, while the platform's layout is applied at
  // once so that unwanted buttons do not wait for it.
  Invoke("LoginChange", kFirstLookDelay);
  LoginChangeForDiff();
  // A save choice found while no title was up waits for this one.
  if (ManagerGame* manager = ManagerGame::Instance()) manager->OfferSaveChoice();
}

// The cases are tried in order: signed in, still waiting for the automatic sign-in, and timed out
// with a locally held account. When none holds, for example after the timeout with no stored id,
// the look stays as it was apart from the platform's layout.
void PanelMenuSignIn::LoginChange() {
  ManagerGame* manager = ManagerGame::Instance();
  if (!manager) return;
  const eng::Preferences& prefs = eng::Prefs();
  if (manager->GetAlreadySignIn()) {
    ShowButtons(false);
    SetShown(AlreadyLogin, true);
    if (manager->loginChannel == Orin::ChannelType::Tallo) ShowBadge(true);
    if (manager->loginChannel == Orin::ChannelType::Kesto) ShowBadge(false);
    // With an empty channel neither the badge's content nor the start label is touched, so both
    // keep what they showed before.
    if (manager->loginChannel != Orin::ChannelType::Empty) TouchToStart();
    ShowLogoutBtn(true);
  } else if (!manager->IsAutoTimeOut()) {
    ShowButtons(true);
    SetShown(AlreadyLogin, false);
    SetStartLabel(Say("请 登 陆"));
    ShowLogoutBtn(false);
  } else if (prefs.HasKey(progress::kLocalOpenId) && (manager->bAutoLogin || manager->offlineAuto)) {
    // Offline play goes on under the account whose progress the device holds.
    ShowButtons(false);
    SetShown(AlreadyLogin, true);
    // The manager's own channel is not consulted here; the stored name decides, and the QR variant
    // of a platform gets the same badge as the platform itself.
    const std::string channel = prefs.GetString(account::kLocalChannel);
    if (channel == "Tallo" || channel == "TalloByQR") ShowBadge(true);
    if (channel == "Kesto" || channel == "KestoByQR") ShowBadge(false);
    TouchToStart();
    ShowLogoutBtn(true);
  }
  LoginChangeForDiff();
}

// Gives the same look as the signed-out branch of LoginChange, but without asking the manager, so
// it works whatever state the manager is in.
void PanelMenuSignIn::ResetLogin() {
  ShowButtons(true);
  SetShown(AlreadyLogin, false);
  SetStartLabel(Say("请 登 陆"));
  LoginChangeForDiff();
  ShowLogoutBtn(false);
}

void PanelMenuSignIn::ResetMenuText() { SetStartLabel(Say("登 录 失 败menu")); }

void PanelMenuSignIn::SetLoginText(const std::string& text) { SetStartLabel(text); }

void PanelMenuSignIn::ShowLoginSuccess() { StartRoutine(WaitStandbyToast("登 录 成 功！")); }

void PanelMenuSignIn::ShowLoginFail() { StartRoutine(WaitStandbyToast("登 录 失 败tips")); }

// Holds the toast back until the title's animator has reached a standby state. The key is taken by
// value because the routine outlives the caller's temporary string; a reference would dangle after
// the first wait.
eng::Routine PanelMenuSignIn::WaitStandbyToast(std::string key) {
  for (;;) {
    co_await eng::NextFrame();
    auto* animator = object().GetComponent<eng::Animator>();
    // Without an animator there is no state to wait for, so the toast appears after one frame.
    if (!animator) break;
    const std::string state = animator->CurrentStateName(0);
    // Two states count as standby: the plain name and the same name with "China" appended.
    if (state == states::kWelcomeStandby || state == std::string(states::kWelcomeStandby) + "China") break;
  }
  account::ShowBottomTip(Say(key));
}

// Positions are assigned, not added to, so repeated calls give the same layout. On an iPhone
// without Tallo, the Kesto button moves to x = -460; without Kesto as well, the guest button moves
// to 0.
void PanelMenuSignIn::LoginChangeForDiff() {
  ManagerGame* manager = ManagerGame::Instance();
  if (eng::Platform() == eng::PlatformId::IPhone && manager) {
    const bool tallo = manager->IsInstallYx(), kesto = manager->IsInstallKesto();
    if (!tallo) {
      SetShown(YxLoginBtn, false);
      MoveX(KestoLoginBtn, kIphoneKestoAloneX);
    }
    if (!kesto) SetShown(KestoLoginBtn, false);
    if (!tallo && !kesto) MoveX(OfflineLoginBtn, kIphoneGuestAloneX);
  } else if (eng::Platform() == eng::PlatformId::Android) {
    // The guest button is not offered here, so the two that remain are placed evenly at 260 and
    // -260.
    SetShown(OfflineLoginBtn, false);
    MoveX(KestoLoginBtn, kAndroidKestoX);
    MoveX(YxLoginBtn, kAndroidTalloX);
  }
}

// A missing toggle counts as no agreement. With askAgreement set, a refusal also raises the tip;
// logging out passes false and is held back only by the popups.
bool PanelMenuSignIn::MayAct(bool askAgreement) const {
  eng::UiToggle* agreement = startGameToggle.get();
  if (askAgreement && !(agreement && agreement->isOn)) {
    if (ManagerUI* ui = ManagerUI::Instance()) ui->ShowPanelTips(true, std::string(kAgreementTip));
    return false;
  }
  ManagerUI* ui = ManagerUI::Instance();
  return !Shown(firstOpenTips) && !(ui && ui->IsShowTips()) && !Shown(panelCheckData);
}

void PanelMenuSignIn::ClickYxLogin() { Login(Tavi::ePlatform::ePlatform_Tallo); }

void PanelMenuSignIn::ClickKestoLogin() { Login(Tavi::ePlatform::ePlatform_Kesto); }

// MayAct runs only when a manager exists, so the agreement tip is not raised for a login that
// could not start anyway.
void PanelMenuSignIn::Login(int platform) {
  ManagerGame* manager = ManagerGame::Instance();
  if (!manager || !MayAct(true)) return;
  manager->TAVILogin(static_cast<Tavi::ePlatform>(platform));
  // The account flows give the input back with the answer.
  if (auto* group = object().GetComponent<eng::CanvasGroup>()) {
    group->interactable = false;
    group->blocksRaycasts = false;
  }
}

void PanelMenuSignIn::ClickLogOut() {
  ManagerGame* manager = ManagerGame::Instance();
  if (!manager || !MayAct(false)) return;
  eng::LogDebug("登出Click");
  manager->Logout();
}

void PanelMenuSignIn::ShowButtons(bool shown) {
  SetShown(YxLoginBtn, shown);
  SetShown(KestoLoginBtn, shown);
  SetShown(OfflineLoginBtn, shown);
}

// The label and the icon are looked up separately, so a badge lacking one of them still gets the
// other. The sprite and its tint have to change together, as each platform's icon takes the colour
// of its own login button.
void PanelMenuSignIn::ShowBadge(bool tallo) {
  eng::GameObject* badge = AlreadyLogin.get();
  if (!badge) return;
  if (eng::GameObject* label = badge->Find("Text")) {
    if (auto* text = label->GetComponent<eng::UiText>()) text->text = Say(tallo ? "塔洛已绑定" : "Kesto已绑定");
  }
  if (eng::GameObject* icon = badge->Find("Image")) {
    if (auto* image = icon->GetComponent<eng::UiImage>()) {
      image->sprite = tallo ? yxlogin : kestologin;
      image->color = tallo ? YxBtnColor : KestoBtnColor;
    }
  }
}

// The button is slid rather than deactivated: y goes to -86 when shown and to -226 when hidden,
// over one second.
void PanelMenuSignIn::ShowLogoutBtn(bool shown) {
  eng::GameObject* button = LogoutBtn.get();
  if (auto* rect = button ? button->GetComponent<eng::UiRect>() : nullptr)
    eng::tween::AnchoredY(*rect, shown ? kLogoutShownY : kLogoutHiddenY, kLogoutSlide);
}

// The label is searched for by path at each call, and a title without it is left alone.
void PanelMenuSignIn::SetStartLabel(const std::string& text) {
  eng::GameObject* label = object().Find(paths::kStartLabel);
  if (auto* start = label ? label->GetComponent<eng::UiText>() : nullptr) start->text = text;
}

// Only language 1 gets the Chinese prompt; every other code gets the English one, without going
// through Say.
void PanelMenuSignIn::TouchToStart() {
  const int language = CurrentLanguage();
  SetStartLabel(language == 1 ? "点 击 屏 幕" : "TOUCH TO START");
  eng::LogDebug("距自己改变" + std::to_string(language));
}

RS_REGISTER_COMPONENT(PanelMenuSignIn, "PanelMenuSignIn") {
  t.Field("YxLoginBtn", &PanelMenuSignIn::YxLoginBtn);
  t.Field("KestoLoginBtn", &PanelMenuSignIn::KestoLoginBtn);
  t.Field("OfflineLoginBtn", &PanelMenuSignIn::OfflineLoginBtn);
  t.Field("AlreadyLogin", &PanelMenuSignIn::AlreadyLogin);
  t.Field("LogoutBtn", &PanelMenuSignIn::LogoutBtn);
  t.Field("firstOpenTips", &PanelMenuSignIn::firstOpenTips);
  t.Field("panelCheckData", &PanelMenuSignIn::panelCheckData);
  t.Field("yxlogin", &PanelMenuSignIn::yxlogin);
  t.Field("kestologin", &PanelMenuSignIn::kestologin);
  t.Field("startGameToggle", &PanelMenuSignIn::startGameToggle);
  t.Method("LoginChange", &PanelMenuSignIn::LoginChange);
  t.Method("ClickYxLogin", &PanelMenuSignIn::ClickYxLogin);
  t.Method("ClickKestoLogin", &PanelMenuSignIn::ClickKestoLogin);
  t.Method("ClickLogOut", &PanelMenuSignIn::ClickLogOut);
}

}  // namespace game
