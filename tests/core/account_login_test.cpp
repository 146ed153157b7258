// The SDK's login event by flag and platform, on the title and elsewhere, on the stand-ins.
#include <gtest/gtest.h>

#include "core/manager_game.h"
#include "platform/object.h"
#include "platform/ui/canvas_group.h"
#include "sdk_bridge/tavi_codes.h"
#include "support/account_game.h"

namespace game {

namespace {

using core_test::AccountGame;

constexpr const char* kLoginFailed = "Login failed.";

TEST(LoginEvent, FailuresByFlagOnTheTitleAndElsewhere) {
  struct Row {
    const char* flag;
    bool cancelled;      // the title's label is reset 0.3 s later
    const char* popup;   // the tips popup's text, "" for none
  };
  const Row rows[] = {
      {"eFlag_Kesto_UserCancel", true, ""},
      {"eFlag_Yx_UserCancel", true, ""},
      {"eFlag_Kesto_LoginFail", false, ""},
      {"eFlag_Kesto_NotInstall", false, "Please install Kesto and retry."},
      {"eFlag_Yx_NotSupportApi", false, ""},
      {"eFlag_Yx_LoginFail", false, ""},
      {"eFlag_Kesto_NetworkErr", false, ""},  // any other flag
  };
  for (const Row& row : rows) {
    for (const bool onTitle : {true, false}) {
      SCOPED_TRACE(std::string(row.flag) + (onTitle ? " on the title" : " elsewhere"));
      AccountGame game;
      game.Control(std::string(R"({"tavi": {"loginState": ")") + row.flag + R"("}})");
      game.Start(eng::PlatformId::Other);
      if (!onTitle) game.LeaveTitle();
      game.manager().TAVILogin(Tavi::ePlatform::ePlatform_Kesto);
      game.Settle(2);
      ManagerGame& manager = game.manager();
      EXPECT_FALSE(manager.isOnline);
      EXPECT_EQ(manager.loginChannel, Orin::ChannelType::Empty);
      EXPECT_EQ(game.Popup(), row.popup) << "the launch's first failure shows no disconnection tip";
      // Sampled before time moves on, because a cancelled login resets the label as well, just
      // later. Read after the advance below, both kinds would look the same.
      const bool resetAtOnce = game.title().Called("ResetMenuText");
      if (onTitle) {
        EXPECT_TRUE(game.tips().empty());
        EXPECT_EQ(resetAtOnce, !row.cancelled);
        // 0.35 s is just past the 0.3 s delay. A cancelled row goes from false to true here, while
        // the other rows were already true and stay so.
        game.game.run.AdvanceSeconds(0.35);
        EXPECT_TRUE(game.title().Called("ResetMenuText"));
      } else {
        // Comparing the whole list also proves that the failure raised a single tip.
        EXPECT_EQ(game.tips(), std::vector<std::string>{kLoginFailed});
        EXPECT_FALSE(resetAtOnce);
      }
    }
  }
}

TEST(LoginEvent, ErrorAndAMissingStoredRecordResetTheLabelWithoutATip) {
  {
    AccountGame game;  // a phone with no stored login record: the launch's sign-in fails
    game.Start();
    game.Settle(2);
    EXPECT_FALSE(game.manager().bAutoLogin);
    EXPECT_TRUE(game.Logged("AutoLogin失败=="));
    EXPECT_TRUE(game.title().Called("ResetMenuText"));
    EXPECT_EQ(game.manager().loginChannel, Orin::ChannelType::Empty);
  }
  {
    AccountGame game;
    game.Control(R"({"tavi": {"loginState": "eFlag_Error"}})");
    // With this platform the launch itself leaves no ResetMenuText call on the title, which the
    // last check of this block relies on.
    game.Start(eng::PlatformId::Other);
    game.LeaveTitle();
    game.manager().TAVILogin(Tavi::ePlatform::ePlatform_Tallo);
    game.Settle(2);
    EXPECT_TRUE(game.tips().empty()) << "no bottom tip for a plain error";
    EXPECT_FALSE(game.title().Called("ResetMenuText"));
  }
}

TEST(LoginEvent, SuccessHandsOverByPlatform) {
  const std::pair<int, Orin::ChannelType> rows[] = {
      {Tavi::ePlatform_Tallo, Orin::ChannelType::Tallo},   {Tavi::ePlatform_Kesto, Orin::ChannelType::Kesto},
      {Tavi::ePlatform_KestoHall, Orin::ChannelType::Kesto}, {Tavi::ePlatform_ZukhLogin, Orin::ChannelType::None},
      {Tavi::ePlatform_Guest, Orin::ChannelType::None},
  };
  for (const auto& [platform, channel] : rows) {
    SCOPED_TRACE(platform);
    AccountGame game;
    game.Start(eng::PlatformId::Other);
    Tavi::LoginRet ret;
    ret.flag = Tavi::eFlag::eFlag_Succ;
    ret.platform = platform;
    // Nothing settles after this call, so the checks below see what the handler does before it
    // returns.
    game.manager().OnTaviLoginResult(ret);
    EXPECT_EQ(game.manager().loginChannel, channel);
    // The text is expected for the three rows that map to Tallo or Kesto, and must be absent for
    // the two that map to None.
    EXPECT_EQ(game.title().Called("SetLoginText:LOGGING IN..."), channel != Orin::ChannelType::None);
    auto* group = game.world().FindByName("Title")->GetComponent<eng::CanvasGroup>();
    EXPECT_TRUE(group->interactable && group->blocksRaycasts) << "the title takes input again";
  }
}

TEST(LoginEvent, WithoutTheSecondPlatformsAppTheLoginTurnsToAQrCode) {
  AccountGame game;
  game.Control(R"({"tavi": {"installed": {"1": false, "2": true}}})");
  game.Start(eng::PlatformId::Other);
  game.manager().TAVILogin(Tavi::ePlatform::ePlatform_Tallo);
  game.Settle();
  EXPECT_TRUE(game.Logged("Login失败==未安装塔洛"));
  // The missing app is logged as a failure, yet the label stays as it is, because the same
  // TAVILogin call still ends signed in.
  EXPECT_FALSE(game.title().Called("ResetMenuText"));
  EXPECT_TRUE(game.manager().GetAlreadySignIn());
  EXPECT_EQ(game.manager().loginChannel, Orin::ChannelType::Tallo);
  EXPECT_EQ(game.manager().openId, AccountGame::OpenId("alice", 1));
}

TEST(LoginEvent, AfterTheConnectionWasLostAFailureGoesOfflineWithTheTip) {
  AccountGame game;
  game.Control(R"({"tavi": {"loginState": "eFlag_Kesto_LoginFail"}})");
  game.Start(eng::PlatformId::Other);
  // Stands in for a connection lost earlier. With the flag left true, this same
  // eFlag_Kesto_LoginFail shows no popup.
  game.manager().isFirExp = false;
  game.manager().TAVILogin(Tavi::ePlatform::ePlatform_Kesto);
  game.Settle(2);
  EXPECT_NE(game.Popup().find("Lost connection to server."), std::string::npos);
  EXPECT_TRUE(game.manager().IsAutoTimeOut());
  EXPECT_TRUE(game.manager().offlineAuto);
  EXPECT_TRUE(game.title().Called("LoginChange"));
}

}  // namespace

}  // namespace game
