// Accounts end to end on the stand-ins: two accounts on one device, a restart in between, and
// the saves of both after each step.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/account_texts.h"
#include "core/manager_game.h"
#include "platform/component_type.h"
#include "platform/json/json.h"
#include "platform/object.h"
#include "platform/world.h"
#include "platform/services.h"
#include "sdk_bridge/tavi_codes.h"
#include "support/account_game.h"
#include "support/level_list.h"
#include "ui/manager_ui.h"

namespace game {

namespace {

using core_test::AccountGame;

int DeviceWon() {
  int won = 0;
  for (const char* stage : {"f1", "w1", "w2"}) won += eng::Prefs().GetInt(std::string(stage) + "WinStar") == 3 ? 1 : 0;
  return won;
}

int WonIn(const std::optional<std::string>& save) {
  int won = 0;
  if (save)
    for (std::size_t at = save->find(R"("S":3)"); at != std::string::npos; at = save->find(R"("S":3)", at + 1)) ++won;
  return won;
}

// Enters a stage straight and taps its only node's point: a three-star win, recorded 1 s later.
void WinStage(AccountGame& game, const std::string& stage) {
  ManagerGame& manager = game.manager();
  game.game.Enter(stage);
  game.game.run.StepFrames(1);
  manager.SetGameStage(GameStage::START);
  game.game.run.AdvanceSeconds(0.1);
  game.game.run.TapAt({0, 0, 0});
  ASSERT_TRUE(game.game.RunUntilStage(GameStage::END, 4) && manager.gameIsWin) << stage;
  game.game.run.AdvanceSeconds(1.5);
  game.Settle(4);
}

void SignIn(AccountGame& game) {
  game.manager().TAVILogin(Tavi::ePlatform::ePlatform_Kesto);
  game.Settle();
  ASSERT_TRUE(game.manager().GetAlreadySignIn());
}

TEST(AccountRoad, TwoAccountsOnOneDeviceEachKeepTheirOwnSave) {
  const std::filesystem::path db =
      std::filesystem::temp_directory_path() / ("rs-account-road-" + std::to_string(::getpid()) + ".sqlite");
  std::filesystem::remove(db);
  std::string aliceSave;
  {
    AccountGame game(db);
    core_test::AddClassicList(game.game);
    game.Start(eng::PlatformId::Android);  // no stored login yet: the launch's own sign-in fails quietly
    SignIn(game);
    game.LeaveTitle();
    WinStage(game, "f1");
    WinStage(game, "w1");
    EXPECT_EQ(WonIn(game.CloudSave("alice")), 2) << "each win went up";
    aliceSave = game.CloudSave("alice").value_or("");
    EXPECT_TRUE(game.SawSecrets());
    EXPECT_EQ(game.LeakingLines(), std::vector<std::string>{});
  }
  {
    AccountGame game(db, true);
    core_test::AddClassicList(game.game);
    game.Start(eng::PlatformId::Android);  // the stored login signs in by itself
    game.Settle();
    ASSERT_TRUE(game.manager().GetAlreadySignIn());
    EXPECT_EQ(game.manager().openId, AccountGame::OpenId("alice"));
    EXPECT_EQ(DeviceWon(), 2);
    EXPECT_EQ(game.Chooser(), "") << "the same progress on both sides asks nothing";

    game.manager().Logout();
    game.Settle();
    game.Control(R"({"account": "bob"})");
    SignIn(game);
    EXPECT_EQ(game.manager().openId, AccountGame::OpenId("bob"));
    EXPECT_EQ(DeviceWon(), 0) << "bob starts from his own (empty) save";
    EXPECT_EQ(game.CloudSave("alice"), aliceSave) << "alice's save is untouched";
    game.LeaveTitle();
    WinStage(game, "f1");
    EXPECT_EQ(WonIn(game.CloudSave("bob")), 1);
    EXPECT_EQ(game.CloudSave("alice"), aliceSave);
    EXPECT_EQ(game.LeakingLines(), std::vector<std::string>{});
  }
  std::filesystem::remove(db);
}

TEST(AccountRoad, TimeOutNoNetworkAndNeedSignInLeaveBothSavesIntact) {
  const char* const failures[] = {R"({"orin": {"signin": "timeout"}})", R"({"orin": {"signin": "no_network"}})",
                                  R"({"orin": {"flush": "need_signin"}})", R"({"orin": {"load": "error"}})"};
  for (const char* failure : failures) {
    SCOPED_TRACE(failure);
    AccountGame game;
    core_test::AddClassicList(game.game);
    game.Start(eng::PlatformId::Other);
    SignIn(game);  // alice's first save: one stage
    game.LeaveTitle();
    WinStage(game, "f1");
    const auto before = game.CloudSave("alice");
    ASSERT_EQ(WonIn(before), 1);
    game.manager().Logout();
    game.Settle();
    game.Control(failure);
    game.manager().TAVILogin(Tavi::ePlatform::ePlatform_Kesto);
    game.Settle();
    if (!game.Popup().empty()) ManagerUI::Instance()->ShowPanelTips(false, "");  // the player reads it
    WinStage(game, "w1");
    EXPECT_EQ(DeviceWon(), 2) << "the device keeps what was won";
    EXPECT_EQ(game.CloudSave("alice"), before) << "the cloud keeps what it had";
    EXPECT_EQ(game.LeakingLines(), std::vector<std::string>{});
  }
}

// Guest play as the title's guest button starts it: by the title's registered names.
void StartGuestPlay(AccountGame& game) {
  eng::Component* title = game.world().CreateObject("GuestTitle")->AddComponent("PanelMenu");
  ASSERT_NE(title, nullptr);
  const auto* guestButton = eng::ComponentRegistry::Global().Find("PanelMenu")->FindMethod("OfflineYes");
  ASSERT_NE(guestButton, nullptr);
  (*guestButton)(*title);
  game.Settle();
  ASSERT_TRUE(game.manager().isvisitor);
}

// Alice wins while her cloud refuses every save; guest play takes the device and wins three
// stages; at the next launch alice signs in on the title: her unconfirmed progress is offered
// against her cloud save (or comes back when she has none), each side keeps what it says, and the
// guest's copy stays as it was.
TEST(AccountRoad, GuestPlayKeepsAnAccountsUnconfirmedProgressForItsNextSignIn) {
  struct Road {
    const char* what;
    bool cloudSave;  // alice's cloud holds one stage
    bool takeCloud;
    int won;  // alice's stages afterwards, on the device and in her cloud
  };
  const Road roads[] = {{"the player takes the cloud save", true, true, 1},
                        {"the player keeps the progress set aside", true, false, 2},
                        {"no cloud save: the progress set aside comes back", false, false, 2}};
  const std::string alice = AccountGame::OpenId("alice");
  const std::string aside = std::string(account::kSetAsidePrefix) + alice;
  const std::filesystem::path db =
      std::filesystem::temp_directory_path() / ("rs-guest-road-" + std::to_string(::getpid()) + ".sqlite");
  for (const Road& road : roads) {
    SCOPED_TRACE(road.what);
    std::filesystem::remove(db);
    const std::string seed = road.cloudSave ? R"(, "cloudSeed": {")" + alice + R"(": )" +
                                                  eng::Json(core_test::ProgressText(alice, 1)).dump() + "}"
                                            : std::string();
    std::string guestCopy;
    {
      AccountGame game(db);
      core_test::AddClassicList(game.game);
      game.Control(R"({"orin": {"flush": "error"})" + seed + "}");
      game.Start(eng::PlatformId::Other);
      SignIn(game);
      game.LeaveTitle();
      if (!road.cloudSave) WinStage(game, "f1");
      WinStage(game, "w1");
      ASSERT_EQ(DeviceWon(), 2);
      ASSERT_FALSE(game.CloudSave("alice")) << "no save of alice's reached her cloud";
      game.manager().Logout();
      game.Settle();

      StartGuestPlay(game);
      EXPECT_EQ(DeviceWon(), 0) << "a guest with no progress starts fresh";
      for (const char* stage : {"f1", "w1", "w2"}) WinStage(game, stage);
      guestCopy = eng::Prefs().GetString("VisitorData");
      ASSERT_EQ(WonIn(guestCopy), 3);
      EXPECT_EQ(game.LeakingLines(), std::vector<std::string>{});
    }
    AccountGame game(db, true);
    core_test::AddClassicList(game.game);
    game.Control(R"({"orin": {"flush": "ok"})" + seed + "}");
    game.Start(eng::PlatformId::Other);
    SignIn(game);
    if (road.cloudSave) {
      ASSERT_EQ(game.Chooser(), "Cloud savefile: 1 Levels|Local savefile: 2 Levels");
      EXPECT_TRUE(eng::Prefs().HasKey(aside)) << "kept until the player chooses";
      if (road.takeCloud) {
        game.chooser().OnlineBtn();
      } else {
        game.chooser().OfflineBtn();
      }
      game.Settle(4);
    }
    EXPECT_EQ(game.Chooser(), "");
    EXPECT_EQ(DeviceWon(), road.won);
    EXPECT_EQ(WonIn(game.CloudSave("alice")), road.won);
    EXPECT_EQ(eng::Prefs().GetString("localOpenId"), alice);
    EXPECT_FALSE(eng::Prefs().HasKey(aside)) << "the copy goes once its outcome is applied";
    EXPECT_EQ(eng::Prefs().GetString("VisitorData"), guestCopy) << "the guest's progress is its own";
    EXPECT_EQ(game.LeakingLines(), std::vector<std::string>{});
  }
  std::filesystem::remove(db);
}

}  // namespace

}  // namespace game
