// The service's answers after the hand-over: sign-in results by code, kicks by reason, the
// sign-out, the upload retry, and the SDK record's tokens mapped for the service.
#include <gtest/gtest.h>

#include <string>

#include "core/manager_game.h"
#include "platform/services.h"
#include "sdk_bridge/tavi_codes.h"
#include "support/account_game.h"

namespace game {

namespace {

using core_test::AccountGame;

// Checks how the manager turns the service's answers into account state, title calls, tips and
// popups. Some cases take the whole road, with Control setting the answer, TAVILogin starting the
// login and Settle letting it finish. Others call a handler such as OnGameSignIn,
// OnGameStateChange or OnGameCloudFlush directly with a hand-made result, some of them on top of a
// real sign-in. The same few values are read throughout: whether the manager is online and signed
// in, its m_state and its openId. The tests of failures and kicks also look at the saves, which a
// session that failed or ended must not change.
constexpr const char* kLoginFailed = "Login failed.";
constexpr const char* kLostConnection = "Lost connection to server.";

// Types 1 to 6 each have a row, and 0, -3 and 7 lie just outside on either side and fall back to
// the access type. The other fields get distinct texts, so a mix-up between two of them would
// show.
TEST(HandOver, TokenTypesMapByTheTableAndTheRecordIsCopiedWhole) {
  Tavi::LoginRet ret;
  ret.flag = 0;
  ret.desc = "ok";
  ret.platform = Tavi::ePlatform_Kesto;
  ret.open_id = "OPEN";
  ret.user_id = "USER";
  ret.pf = "PF";
  ret.pf_key = "PFKEY";
  ret.morvan_ext = "not carried";
  const std::pair<int, std::int32_t> types[] = {
      {1, Orin::OrinLoginTokenRet::kTokenAccess}, {2, Orin::OrinLoginTokenRet::kTokenPay},
      {3, Orin::OrinLoginTokenRet::kTokenAccess}, {4, Orin::OrinLoginTokenRet::kTokenPay},
      {5, Orin::OrinLoginTokenRet::kTokenRefresh}, {6, Orin::OrinLoginTokenRet::kTokenAccess},
      {0, Orin::OrinLoginTokenRet::kTokenAccess}, {-3, Orin::OrinLoginTokenRet::kTokenAccess},
      {7, Orin::OrinLoginTokenRet::kTokenAccess},
  };
  std::vector<Tavi::TokenRet> tokens;
  // Description and expiration are derived from the type, so a token that is dropped, moved or
  // mixed with its neighbour is noticed: type 3 gives "value3" and 103, type -3 gives "value-3"
  // and 97.
  for (const auto& [type, mapped] : types) tokens.emplace_back(type, "value" + std::to_string(type), 100 + type);
  ret.token = tokens;
  const Orin::OrinLoginRet login = ManagerGame::TAVILoginRetToOrinLoginRet(ret);
  // Must hold before the loop, which indexes the result by the table's positions.
  ASSERT_EQ(login.Token.size(), std::size(types));
  for (std::size_t i = 0; i < std::size(types); ++i) {
    SCOPED_TRACE(types[i].first);
    EXPECT_EQ(login.Token[i].Type, types[i].second);
    EXPECT_EQ(login.Token[i].Desc, "value" + std::to_string(types[i].first));
    EXPECT_EQ(login.Token[i].Expiration, 100 + types[i].first);
  }
  EXPECT_EQ(login.OpenId, "OPEN");
  EXPECT_EQ(login.UserId, "USER");
  EXPECT_EQ(login.Pf, "PF");
  EXPECT_EQ(login.PfKey, "PFKEY");
  EXPECT_EQ(login.Platform, Tavi::ePlatform_Kesto);

  // An empty list has to give an empty list, with no default token put in its place.
  ret.token = std::vector<Tavi::TokenRet>{};
  EXPECT_TRUE(ManagerGame::TAVILoginRetToOrinLoginRet(ret).Token.empty());
}

TEST(SignIn, ASuccessNamesTheAccountRemembersTheChannelAndLogsNoSecret) {
  AccountGame game;
  game.Start(eng::PlatformId::Other);
  game.manager().TAVILogin(Tavi::ePlatform::ePlatform_Kesto);
  game.Settle();
  ManagerGame& manager = game.manager();
  EXPECT_TRUE(manager.GetAlreadySignIn());
  EXPECT_TRUE(manager.GetIsOnline());
  EXPECT_FALSE(manager.GetIsVisitor());
  EXPECT_EQ(manager.openId, AccountGame::OpenId("alice"));
  EXPECT_EQ(manager.loginChannel, Orin::ChannelType::Kesto);
  EXPECT_EQ(eng::Prefs().GetString("localChannel"), "Kesto");
  EXPECT_TRUE(game.title().Called("ShowLoginSuccess"));
  EXPECT_TRUE(game.title().Called("LoginChange"));
  // Checked together with the next line: finding no leaking lines would prove little in a run
  // where no secret had turned up.
  EXPECT_TRUE(game.SawSecrets());
  EXPECT_EQ(game.LeakingLines(), std::vector<std::string>{});
}

TEST(SignIn, ASuccessWhoseAccountRecordCannotBeReadNamesNoAccount) {
  AccountGame game;
  game.Start(eng::PlatformId::Other);
  ManagerGame& manager = game.manager();
  // A leftover id is planted so that the check below sees it being cleared, and not merely never
  // set.
  manager.accountInfo.OpenId = std::string("an earlier account");
  // The service was never signed in here, so the record cannot be read.
  manager.OnGameSignIn(Orin::OrinResult{});
  EXPECT_FALSE(manager.accountInfo.OpenId.has_value());
  // The sign-in still counts as online; "-1" stands as the id when no account could be named.
  EXPECT_EQ(manager.openId, "-1");
  EXPECT_TRUE(manager.GetIsOnline());
}

// Three codes, on and off the title, with and without a stored account, make twelve runs, each in
// a fresh game.
TEST(SignIn, FailuresByCodeOnTheTitleAndElsewhere) {
  struct Row {
    const char* signin;
    bool timedOut;
    bool authExpired;
  };
  const Row rows[] = {{"timeout", true, false}, {"no_network", false, false}, {"auth_expired", false, true}};
  for (const Row& row : rows) {
    for (const bool onTitle : {true, false}) {
      for (const bool storedId : {true, false}) {
        SCOPED_TRACE(std::string(row.signin) + (onTitle ? " on the title" : " elsewhere") +
                     (storedId ? " with" : " without") + " a stored account");
        AccountGame game;
        game.Control(std::string(R"({"orin": {"signin": ")") + row.signin + R"("}})");
        game.Start(eng::PlatformId::Other);
        // The stored id is bob's while the login is alice's, so finding bob's id after a timeout
        // shows that it came from the preferences and not from the failed login.
        if (storedId) eng::Prefs().SetString("localOpenId", AccountGame::OpenId("bob"));
        if (!onTitle) game.LeaveTitle();
        game.manager().TAVILogin(Tavi::ePlatform::ePlatform_Kesto);
        game.Settle();
        ManagerGame& manager = game.manager();
        EXPECT_FALSE(manager.GetIsOnline());
        EXPECT_FALSE(manager.GetAlreadySignIn());
        EXPECT_EQ(manager.loginChannel, Orin::ChannelType::Empty);
        EXPECT_EQ(manager.IsAutoTimeOut(), row.timedOut);
        EXPECT_FALSE(manager.offlineAuto) << "the launch's first failure does not switch to offline play";
        if (row.timedOut) {
          EXPECT_EQ(manager.openId, storedId ? AccountGame::OpenId("bob") : "");
        }
        // The four checks from here form one table. On the title, a timeout gives ShowLoginFail
        // and ResetMenuText, no_network gives ResetMenuText alone, and auth_expired gives
        // ResetLogin alone. Elsewhere the title is left alone: the first two raise the bottom tip
        // and auth_expired raises nothing.
        EXPECT_EQ(game.title().Called("ShowLoginFail"), row.timedOut && onTitle);
        EXPECT_EQ(game.title().Called("ResetLogin"), row.authExpired && onTitle);
        EXPECT_EQ(game.title().Called("ResetMenuText"), !row.authExpired && onTitle);
        EXPECT_EQ(game.tips(), onTitle || row.authExpired ? std::vector<std::string>{} : std::vector<std::string>{kLoginFailed});
        if (row.authExpired) {
          EXPECT_EQ(manager.m_state, Orin::SigningState::SignedOut);
        }
        EXPECT_EQ(game.Popup(), "");
        EXPECT_FALSE(game.CloudSave("alice"));
      }
    }
  }
}

// Both parts of the result decide. PeerCloseConnection with reason 3 is a kick but with reason 4
// is not, and reason 1 is a kick with either Peer code but not with Timeout.
TEST(Kicks, ByCodeAndReason) {
  struct Row {
    Orin::OrinErrorCode code;
    int reason;
    const char* popup;  // "" for none: only the state is taken
  };
  const Row rows[] = {
      {Orin::OrinErrorCode::PeerStopSession, 1, kLostConnection},
      {Orin::OrinErrorCode::PeerCloseConnection, 1, kLostConnection},
      {Orin::OrinErrorCode::PeerStopSession, 2, "该账号已在其他设备登陆"},
      {Orin::OrinErrorCode::PeerCloseConnection, 3, "该账号已被封号"},
      {Orin::OrinErrorCode::PeerCloseConnection, 4, ""},
      {Orin::OrinErrorCode::Timeout, 1, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(static_cast<int>(row.code)) + "/" + std::to_string(row.reason));
    AccountGame game;
    game.Start(eng::PlatformId::Other);
    game.manager().TAVILogin(Tavi::ePlatform::ePlatform_Kesto);
    game.Settle();
    ASSERT_TRUE(game.manager().GetAlreadySignIn());
    Orin::OrinResult result;
    result.ErrorCode = row.code;
    result.ExtCode2 = row.reason;
    game.manager().OnGameStateChange(Orin::SigningState::NetworkException, result);
    const bool kicked = *row.popup != '\0';
    EXPECT_EQ(game.manager().m_state, Orin::SigningState::NetworkException);
    EXPECT_EQ(game.manager().GetIsOnline(), !kicked);
    EXPECT_EQ(game.manager().GetAlreadySignIn(), !kicked);
    // Searching for an empty text succeeds in any popup, so for the rows without a kick this line
    // proves nothing, and the exact comparison below does the work.
    EXPECT_NE(game.Popup().find(row.popup), std::string::npos) << game.Popup();
    if (!kicked) {
      EXPECT_EQ(game.Popup(), "");
    }
  }
}

TEST(Kicks, AKickByTheServiceEndsTheSessionAndLeavesBothSavesAsTheyWere) {
  AccountGame game;
  game.Control(R"({"orin": {"kick": {"afterUpdates": 6, "code": 25, "reason": 1}}})");
  game.Start(eng::PlatformId::Other);
  core_test::StoreProgress(1);
  game.manager().TAVILogin(Tavi::ePlatform::ePlatform_Kesto);
  // The kick is set to come after six updates, so this longer wait covers both the sign-in with
  // its first upload and the kick that follows.
  game.Settle(40);
  EXPECT_FALSE(game.manager().GetAlreadySignIn());
  EXPECT_NE(game.Popup().find(kLostConnection), std::string::npos);
  const auto cloud = game.CloudSave("alice");  // the first sign-in sent the device's progress
  // The device now holds different progress from the copy taken above, so an upload from the ended
  // session would show as a changed cloud save.
  core_test::StoreProgress(2);
  game.manager().SaveUserInfo(true);
  game.Settle(8);
  EXPECT_EQ(game.CloudSave("alice"), cloud) << "a session that ended sends nothing";
  EXPECT_EQ(eng::Prefs().GetInt("w1WinStar"), 3) << "the device keeps what was won since";
}

TEST(NetworkWatch, ALostConnectionWhileSignedInMakesTheNextFailureGoOffline) {
  AccountGame game;
  game.Start(eng::PlatformId::Other);
  game.manager().TAVILogin(Tavi::ePlatform::ePlatform_Kesto);
  game.Settle();
  // Shows that a sign-in by itself leaves the flag set, so the change seen below is due to the
  // lost connection.
  ASSERT_TRUE(game.manager().isFirExp);
  game.manager().OnGameStateChange(Orin::SigningState::NetworkException, Orin::OrinResult{});
  game.Settle(1);
  EXPECT_FALSE(game.manager().isFirExp);
  EXPECT_TRUE(game.Logged("执行自动登陆1:NetworkException"));
  // The answer is changed in mid-run, after the good sign-in, so that the next login fails. This
  // is the second half of the chain: the cleared flag turns an otherwise quiet failure into the
  // popup and offline play.
  game.Control(R"({"tavi": {"loginState": "eFlag_Kesto_LoginFail"}})");
  game.manager().TAVILogin(Tavi::ePlatform::ePlatform_Kesto);
  game.Settle(2);
  EXPECT_NE(game.Popup().find(kLostConnection), std::string::npos);
  EXPECT_TRUE(game.manager().offlineAuto);
}

TEST(SignOut, TheResultClearsTheAccountAndRefreshesTheTitle) {
  AccountGame game;
  game.Start(eng::PlatformId::Other);
  game.manager().TAVILogin(Tavi::ePlatform::ePlatform_Kesto);
  game.Settle();
  ASSERT_TRUE(game.manager().GetAlreadySignIn());
  // Signing in already called LoginChange, so the list is emptied to make the last check speak for
  // the sign-out.
  game.title().calls.clear();
  game.manager().Logout();
  // The state changes inside Logout itself, while the checks after Settle cover what the service's
  // answer brings.
  EXPECT_EQ(game.manager().m_state, Orin::SigningState::SignedOut);
  game.Settle();
  EXPECT_FALSE(game.manager().GetAlreadySignIn());
  EXPECT_FALSE(game.manager().GetIsOnline());
  EXPECT_FALSE(game.manager().accountInfo.OpenId.has_value());
  EXPECT_TRUE(game.title().Called("LoginChange"));
}

TEST(UploadRetry, ANeedSignInAfterTheConnectionWasLostSignsInAgainToUpload) {
  for (const auto state : {Orin::SigningState::SignedIn, Orin::SigningState::NetworkException, Orin::SigningState::Error}) {
    SCOPED_TRACE(static_cast<int>(state));
    AccountGame game;
    game.Start(eng::PlatformId::Other);
    ManagerGame& manager = game.manager();
    manager.isOnline = true;
    // The state is set by hand, without a sign-in, so it is the one thing that differs between the
    // three runs.
    manager.m_state = state;
    Orin::FlushDataResponseInfo response;
    // Result is empty until filled, so it needs a value before its ErrorCode can be set through
    // the arrow.
    response.Result = Orin::OrinResult{};
    response.Result->ErrorCode = Orin::OrinErrorCode::NeedSignIn;
    manager.OnGameCloudFlush(response);
    // NetworkException and Error both lead to a new automatic login that is marked for the upload.
    // In SignedIn neither flag is set, and needToTipsLogin is raised in their place.
    const bool retried = state != Orin::SigningState::SignedIn;
    EXPECT_EQ(manager.loginToUpload, retried);
    EXPECT_EQ(manager.bAutoLogin, retried);
    EXPECT_EQ(manager.needToTipsLogin, !retried);
  }
}

}  // namespace

}  // namespace game
