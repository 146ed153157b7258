// The SDK's login and wake-up events, and the hand-over of its login record to the service.
#include <string>

#include "core/account_notices.h"
#include "core/account_texts.h"
#include "core/manager_game.h"
#include "platform/component_type.h"
#include "platform/log.h"
#include "platform/services.h"
#include "sdk_bridge/tavi_codes.h"
#include "sdk_bridge/vu_platform.h"
#include "ui/language_change.h"

namespace game {

namespace {

// Delay given to Invoke on the title screen before WaitCanleTips puts the menu text back after a
// cancelled login.
constexpr double kCancelTipDelay = 0.3;

}  // namespace

// A success here does not yet mean online: it only passes the SDK's record on through
// TAVIToOrinSignIn, and isOnline is set when OnGameSignIn gets a good answer. The failure flags
// take the game offline and end in LoginFailCommont, apart from the missing Tallo app, which
// starts another login.
void ManagerGame::OnTaviLoginResult(const Tavi::LoginRet& ret) {
  if (OnTitle()) GiveTitleInputBack();
  eng::LogDebug("Login结果:" + std::to_string(ret.flag));
  using F = Tavi::eFlag;
  switch (ret.flag) {
    case F::eFlag_Succ:
      // KestoHall shares the Kesto app id and channel. A success from any other platform starts no
      // service sign-in.
      if (ret.platform == Tavi::ePlatform::ePlatform_Tallo) {
        TAVIToOrinSignIn(eng::GameSettings().GetString(account::kTalloAppIdSetting, ""), Orin::ChannelType::Tallo);
      } else if (ret.platform == Tavi::ePlatform::ePlatform_Kesto || ret.platform == Tavi::ePlatform::ePlatform_KestoHall) {
        TAVIToOrinSignIn(eng::GameSettings().GetString(account::kKestoAppIdSetting, ""), Orin::ChannelType::Kesto);
      }
      return;
    case F::eFlag_Local_Invalid:
    case F::eFlag_Error:
      // Both flags take the game offline, but only an invalid local record also turns bAutoLogin
      // off.
      if (ret.flag == F::eFlag_Local_Invalid) {
        eng::LogDebug("AutoLogin失败==");
        bAutoLogin = false;
      }
      isOnline = false;
      loginChannel = Orin::ChannelType::Empty;
      if (SignInTitle* title = OnTitle() ? account::LiveTitle() : nullptr) title->ResetMenuText();
      LoginFailCommont();
      return;
    case F::eFlag_Yx_NotInstall:
      // No app: the QR-code login instead, whose answer is a login event of its own.
      eng::LogDebug("Login失败==未安装塔洛");
      // isOnline and loginChannel stay as they are, because the attempt is still running.
      account::Try("QR-code login", [] { Tavi::VuPlatform::Instance().VuQrCodeLogin(Tavi::ePlatform::ePlatform_Tallo); });
      return;
    case F::eFlag_Kesto_UserCancel: return FailLogin(true);
    case F::eFlag_Yx_UserCancel:
      eng::LogDebug("Login失败==取消授权");
      return FailLogin(true);
    case F::eFlag_Kesto_NotInstall:
      eng::LogDebug("Login失败==未安装Kesto");
      account::ShowTipsPopup(Say(account::kInstallKesto));
      return FailLogin(false);
    case F::eFlag_Kesto_LoginFail: eng::LogDebug("Login失败==Kesto登录失败"); return FailLogin(false);
    case F::eFlag_Yx_NotSupportApi: eng::LogDebug("Login失败==塔洛版本不支持"); return FailLogin(false);
    case F::eFlag_Yx_LoginFail: eng::LogDebug("Login失败==塔洛登陆失败"); return FailLogin(false);
    default: eng::LogDebug("Login失败=="); return FailLogin(false);
  }
}

// The cancelled flag matters only on the title screen, where it delays the reset of the menu text.
// Away from the title both kinds of failure show the same bottom tip.
void ManagerGame::FailLogin(bool cancelled) {
  isOnline = false;
  loginChannel = Orin::ChannelType::Empty;
  if (OnTitle()) {
    if (cancelled) {
      Invoke("WaitCanleTips", kCancelTipDelay);
    } else if (SignInTitle* title = account::LiveTitle()) {
      title->ResetMenuText();
    }
  } else {
    account::ShowBottomTip(Say(account::kLoginFailed));
  }
  LoginFailCommont();
}

// Stays quiet while isFirExp is set. OnGameSignIn sets it on success and Step clears it when the
// network drops, so a failed login that follows a good one shows no popup and does not switch to
// offline play here.
void ManagerGame::LoginFailCommont() {
  if (isFirExp) return;
  account::ShowTipsPopup(Say(account::kDisconnected));
  istimeout = true;
  offlineAuto = true;
  if (SignInTitle* title = OnTitle() ? account::LiveTitle() : nullptr) title->LoginChange();
}

// Reached by its name in a string, from FailLogin and from OnGameSignIn, so a rename must change
// those strings too. The title is looked up again because it may have closed during the delay.
void ManagerGame::WaitCanleTips() {
  if (SignInTitle* title = account::LiveTitle()) title->ResetMenuText();
}

// Each early return leaves loginChannel at its former value. OnGameSignIn later writes that field
// to the preferences, so it must name the channel that was really asked for.
void ManagerGame::TAVIToOrinSignIn(const std::string& appId, Orin::ChannelType channel) {
  if (SignInTitle* title = OnTitle() ? account::LiveTitle() : nullptr) title->SetLoginText(Say(account::kLoggingIn));
  Tavi::LoginRet record;
  if (!account::Try("login record", [&record] { record = Tavi::VuPlatform::Instance().VuGetLoginRecord(); })) return;
  if (!orinService) return;
  const Orin::OrinLoginRet login = TAVILoginRetToOrinLoginRet(record);
  // The service answers with a sign-in event; no time-out of ours runs meanwhile.
  if (!account::Try("service sign-in", [&] {
        // SignIn takes nothing but the channel, so the record and app id have to be handed over
        // first.
        orinService->SetLoginRet(login, appId);
        orinService->SignIn(channel);
      }))
    return;
  loginChannel = channel;
}

// A success or refreshed account is only logged and changes no login state. The other flags either
// start a new login on the platform that woke the game, keep the present login, or drop it.
void ManagerGame::OnTaviWakeup(const Tavi::WakeupRet& ret) {
  eng::LogDebug("Login结果2:" + std::to_string(ret.flag));
  using F = Tavi::eFlag;
  const auto logout = [] { account::Try("SDK logout", [] { Tavi::VuPlatform::Instance().VuLogout(); }); };
  switch (ret.flag) {
    case F::eFlag_Succ:
    case F::eFlag_AccountRefresh:
      if (ret.platform == Tavi::eWakeupPlatform_KestoHall) eng::LogDebug("游戏逻辑的大厅登录成功");
      if (ret.platform == Tavi::eWakeupPlatform_Kesto) eng::LogDebug("游戏逻辑的Kesto登录成功");
      if (ret.platform == Tavi::eWakeupPlatform_Tallo) eng::LogDebug("游戏逻辑的塔洛登录成功");
      return;
    case F::eFlag_NeedLogin:
    case F::eFlag_UrlLogin:
      // NeedLogin drops the SDK's current login before asking for a new one, while UrlLogin goes
      // straight to the new login.
      if (ret.flag == F::eFlag_NeedLogin) logout();
      if (ret.platform == Tavi::eWakeupPlatform_Kesto) TAVILogin(Tavi::ePlatform::ePlatform_Kesto);
      if (ret.platform == Tavi::eWakeupPlatform_Tallo) TAVILogin(Tavi::ePlatform::ePlatform_Tallo);
      return;
    case F::eFlag_NeedSelectAccount: eng::LogDebug("diff account"); return;
    default: logout(); return;
  }
}

}  // namespace game
