// The service client's answers: sign-in, sign-out, the sign-in state and the real-name check.
#include <exception>
#include <string>

#include "core/account_notices.h"
#include "core/account_texts.h"
#include "core/manager_game.h"
#include "platform/log.h"
#include "platform/services.h"
#include "platform/storage/text_safety.h"
#include "service_client/extend_service.h"
#include "ui/language_change.h"

namespace game {

namespace {

// Private to this source file: the constant of the same name beside the SDK login events is
// separate, so a new delay has to be set in both.
constexpr double kCancelTipDelay = 0.3;

std::string StateName(Orin::SigningState state) { return Orin::CodeText(state); }

}  // namespace

// On success this reads the account record, settles openId and then uploads or downloads progress.
// On failure it clears the channel, picks the message by error code and, unless isFirExp is set,
// goes on to the disconnected notice and offline play. Exceptions derived from std::exception are
// logged and stop here, so steps already done stay done.
void ManagerGame::OnGameSignIn(const Orin::OrinResult& result) {
  eng::LogDebug("回调执行了" + eng::PrintableForLog(result.ToString()));
  try {
    if (OnTitle()) GiveTitleInputBack();
    SignInTitle* title = OnTitle() ? account::LiveTitle() : nullptr;
    if (result.IsSuccess()) {
      // A cleared needToTipsLogin silences one success message, since the flag is set again just
      // below. OnCheckRealName clears it before logging out.
      if (needToTipsLogin) {
        if (OnTitle()) {
          if (title) title->ShowLoginSuccess();
        } else {
          account::ShowBottomTip(Say(account::kLoggedIn));
        }
      }
      isvisitor = false;
      needToTipsLogin = true;
      eng::Prefs().SetString(account::kLocalChannel, Orin::CodeText(loginChannel));
      istimeout = false;
      offlineAuto = false;
      isFirExp = true;
      // A record that cannot be read names no account: an earlier account's must not stay.
      accountInfo = Orin::OrinAccountInfo{};
      if (extendService) {
        const Orin::OrinResult read = extendService->GetRecord(accountInfo);
        if (!read.IsSuccess()) {
          eng::LogWarning("the account record could not be read: " + eng::PrintableForLog(read.ToString()));
          // GetRecord fills accountInfo through a reference, so anything a failed read wrote there
          // is wiped. The id is then empty and openId becomes "-1".
          accountInfo = Orin::OrinAccountInfo{};
        }
      }
      const std::string recordId = accountInfo.OpenId.value_or(std::string());
      eng::LogDebug("Login成功==" + Orin::CodeText(loginChannel) + "-openid-" + recordId);
      const std::string previous = reconciledOpenId_;
      openId = recordId.empty() ? "-1" : recordId;
      isOnline = true;
      needToTipsError = true;
      // The upload retry signs the same account in again: what it holds has reconciled. Any
      // other sign-in reconciles first.
      if (loginToUpload && previous == openId) {
        // With loginToUpload set, a reconciled id "A1" and a new openId "A1" upload at once. If
        // the new openId is "B2", the session is ended and that account's progress is downloaded
        // first.
        SaveUserInfo(true);
      } else {
        EndAccountSession();
        Download();
      }
      // Cleared on both paths, so one upload retry cannot make a later sign-in skip its download.
      loginToUpload = false;
      alreadySignIn = true;
      if (SignInTitle* live = account::LiveTitle()) live->LoginChange();
      return;
    }
    eng::LogDebug("Login失败==");
    isOnline = false;
    loginChannel = Orin::ChannelType::Empty;
    switch (result.ErrorCode) {
      case Orin::OrinErrorCode::AuthExpired:
        Logout();
        if (title) title->ResetLogin();
        break;
      case Orin::OrinErrorCode::UserCancel:
        if (OnTitle()) {
          Invoke("WaitCanleTips", kCancelTipDelay);
        } else {
          account::ShowBottomTip(Say(account::kLoginFailed));
        }
        break;
      default:
        if (OnTitle()) {
          if (title) title->ResetMenuText();
        } else {
          account::ShowBottomTip(Say(account::kLoginFailed));
        }
        // A timeout shares the ordinary failure message above, then also takes up the locally held
        // account and tells the title about it.
        if (result.ErrorCode == Orin::OrinErrorCode::Timeout) {
          // Offline play goes on under the account whose progress the device holds.
          istimeout = true;
          openId = eng::Prefs().GetString(progress::kLocalOpenId);
          if (title) {
            title->LoginChange();
            title->ShowLoginFail();
          }
        }
        break;
    }
    // After an earlier success the player gets no disconnected popup. A timeout has set istimeout
    // by now but not offlineAuto; Step sets that one when isAutoLogin is on.
    if (isFirExp) return;
    account::ShowTipsPopup(Say(account::kDisconnected));
    istimeout = true;
    offlineAuto = true;
    if (SignInTitle* live = OnTitle() ? account::LiveTitle() : nullptr) live->LoginChange();
  } catch (const std::exception& e) {
    eng::LogError(std::string("[OnGameSignIn]") + e.what());
  }
}

// A failed sign-out changes nothing: the account, the flags and the session all stay.
void ManagerGame::OnGameSignOut(const Orin::OrinResult& result) {
  if (!result.IsSuccess()) {
    eng::LogDebug("登出失败==" + eng::PrintableForLog(result.ToString()));
    return;
  }
  eng::LogDebug("登出成功==" + StateName(m_state));
  // Only SignedIn is moved on. Another state, such as NetworkException, is kept as the service
  // reported it.
  if (m_state == Orin::SigningState::SignedIn) m_state = Orin::SigningState::SignedOut;
  accountInfo = Orin::OrinAccountInfo{};
  isOnline = false;
  alreadySignIn = false;
  EndAccountSession();
  // The title is refreshed last, after the account and the online flags have been cleared.
  if (SignInTitle* title = OnTitle() ? account::LiveTitle() : nullptr) title->LoginChange();
  eng::LogDebug("再次确认登陆状态" + StateName(m_state));
}

void ManagerGame::OnGameStateChange(Orin::SigningState state, const Orin::OrinResult& result) {
  // Stored before any filter, because Step watches m_state for NetworkException even when this
  // result needs no notice.
  m_state = state;
  eng::LogDebug("登陆状态处理+" + eng::PrintableForLog(result.ToString()));
  if (result.ErrorCode != Orin::OrinErrorCode::PeerCloseConnection &&
      result.ErrorCode != Orin::OrinErrorCode::PeerStopSession)
    return;
  // ExtCode2 is read as a stop reason only once the error code is one of the two peer codes. A
  // reason not listed leaves the player online with the session intact.
  switch (static_cast<Orin::StopSessionReason>(result.ExtCode2)) {
    case Orin::StopSessionReason::IsInBlackList: account::ShowTipsPopup(std::string(account::kBanned)); break;
    case Orin::StopSessionReason::OffsiteSignIn: account::ShowTipsPopup(std::string(account::kSignedInElsewhere)); break;
    case Orin::StopSessionReason::KickoffByServer: account::ShowTipsPopup(Say(account::kDisconnected)); break;
    default: return;
  }
  isOnline = false;
  alreadySignIn = false;
  EndAccountSession();
  if (SignInTitle* title = OnTitle() ? account::LiveTitle() : nullptr) title->LoginChange();
}

// A failed check signs the player out, while a good answer only logs its two flags.
void ManagerGame::OnCheckRealName(const Orin::RealNameResponse& response) {
  if (!response.Result.IsSuccess()) {
    eng::LogDebug("实名制回调失败" + eng::PrintableForLog(response.Result.ToString()));
    // Must come before the next sign-in answer, which then shows no success message.
    needToTipsLogin = false;
    Logout();
    return;
  }
  eng::LogDebug("是否已实名:" + std::to_string(response.RealFlag));
  eng::LogDebug("是否需要弹窗:" + std::to_string(response.PopFlag));
}

}  // namespace game
