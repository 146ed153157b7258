// The cloud save reconciled with the device after a sign-in, on the stand-ins: by whose progress
// the device holds, what it holds, what the download brings and where the player is.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "core/account_texts.h"
#include "core/manager_game.h"
#include "platform/json/json.h"
#include "platform/services.h"
#include "sdk_bridge/tavi_codes.h"
#include "support/account_game.h"

namespace game {

namespace {

using core_test::AccountGame;
using core_test::ProgressText;
using core_test::StoreProgress;

const std::string kAlice = AccountGame::OpenId("alice");
const std::string kBob = AccountGame::OpenId("bob");

// Whose progress "localOpenId" names in a row: none (the key is absent), guest play's empty id,
// or one of the two accounts.
enum class Holder { None, Guest, Alice, Bob };
constexpr int kNoSeed = -2;      // no cloud save seeded
constexpr int kUnreadable = -1;  // a seeded text that does not read
constexpr int kNoUpload = -1;    // alice's cloud save was never written

std::optional<std::string> IdOf(Holder holder) {
  switch (holder) {
    case Holder::None: return std::nullopt;
    case Holder::Guest: return std::string();
    case Holder::Alice: return kAlice;
    case Holder::Bob: return kBob;
  }
  return std::nullopt;
}

int DeviceWon() {
  int won = 0;
  for (const char* stage : {"f1", "w1", "w2"}) won += eng::Prefs().GetInt(std::string(stage) + "WinStar") == 3 ? 1 : 0;
  return won;
}

// Stages won with three stars in a saved text; none when there is no save.
std::optional<int> WonIn(const std::optional<std::string>& save) {
  if (!save) return std::nullopt;
  int won = 0;
  for (std::size_t at = save->find(R"("S":3)"); at != std::string::npos; at = save->find(R"("S":3)", at + 1)) ++won;
  return won;
}

std::optional<std::string> LocalOpenId() {
  if (!eng::Prefs().HasKey("localOpenId")) return std::nullopt;
  return eng::Prefs().GetString("localOpenId");
}

// Signs alice in with Kesto after preparing the device; the cloud answers as `load` says, with a
// seeded save of `cloudWon` stages (-1: a text that does not read; none: no seed).
struct Device {
  Holder holder;
  int deviceWon;
  bool unsent;  // the device holds progress its account's cloud never confirmed
  const char* load;
  int cloudWon;
  bool onTitle;
};

// `prepare` runs on the prepared store, before the login.
void SignInAlice(AccountGame& game, const Device& setup, const std::function<void()>& prepare = {}) {
  std::string control = std::string(R"({"orin": {"load": ")") + setup.load + R"("}})";
  if (setup.cloudWon != kNoSeed) {
    const std::string text = setup.cloudWon == kUnreadable ? "{not a progress text" : ProgressText(kAlice, setup.cloudWon);
    control = std::string(R"({"orin": {"load": ")") + setup.load + R"("}, "cloudSeed": {")" + kAlice + R"(": )" +
              eng::Json(text).dump() + "}}";
  }
  game.Control(control);
  game.Start(eng::PlatformId::Other);
  if (const auto id = IdOf(setup.holder)) eng::Prefs().SetString("localOpenId", *id);
  StoreProgress(setup.deviceWon);
  if (setup.unsent) eng::Prefs().SetInt(account::kLocalUnsent, 1);
  if (prepare) prepare();
  if (!setup.onTitle) game.LeaveTitle();
  game.manager().TAVILogin(Tavi::ePlatform::ePlatform_Kesto);
  game.Settle();
  ASSERT_TRUE(game.manager().GetAlreadySignIn());
}

TEST(Reconciliation, TheTableOfWhoseProgressWhatItHoldsWhatTheCloudBringsAndWhere) {
  struct Row {
    const char* what;
    Device device;
    int deviceAfter;
    int cloudAfter;  // alice's saved stages
    Holder holderAfter;
    bool chooser;
    bool popup;
  };
  using H = Holder;
  const Row rows[] = {
      {"first sign-in, progress made before, no cloud save: it becomes the account's", {H::None, 2, false, "ok", kNoSeed, true}, 2, 2, H::Alice, false, false},
      {"first sign-in, nothing anywhere", {H::None, 0, false, "nodata", kNoSeed, true}, 0, kNoUpload, H::Alice, false, false},
      {"another account's progress, safe in its cloud; no save here: a fresh start", {H::Bob, 2, false, "ok", kNoSeed, true}, 0, kNoUpload, H::Alice, false, false},
      {"another account's progress never sent; no save here: the player chooses", {H::Bob, 2, true, "ok", kNoSeed, true}, 2, kNoUpload, H::Bob, true, false},
      {"the same account, no save here: nothing changes", {H::Alice, 2, false, "ok", kNoSeed, true}, 2, kNoUpload, H::Alice, false, false},
      {"the same account, the same progress: applied and sent again", {H::Alice, 1, false, "ok", 1, true}, 1, 1, H::Alice, false, false},
      {"the same account, different progress, on the title: the player chooses", {H::Alice, 1, false, "ok", 2, true}, 1, kNoUpload, H::Alice, true, false},
      {"the same account, different progress, in play: the player chooses too", {H::Alice, 1, false, "ok", 2, false}, 1, kNoUpload, H::Alice, true, false},
      {"another account's progress, safe in its cloud: this account's save replaces it", {H::Bob, 1, false, "ok", 2, true}, 2, 2, H::Alice, false, false},
      {"another account's progress never sent: the player chooses", {H::Bob, 2, true, "ok", 1, true}, 2, kNoUpload, H::Bob, true, false},
      {"progress made before any sign-in differs from the save: the player chooses", {H::None, 1, false, "ok", 2, true}, 1, kNoUpload, H::None, true, false},
      {"nothing on the device: the save comes down", {H::None, 0, false, "ok", 2, true}, 2, 2, H::Alice, false, false},
      {"after guest play the account's save comes down", {H::Guest, 1, false, "ok", 2, true}, 2, 2, H::Alice, false, false},
      {"a failed download changes nothing and says so", {H::Bob, 1, false, "error", 2, true}, 1, kNoUpload, H::Bob, false, true},
      {"a cloud text that does not read changes nothing", {H::Bob, 1, false, "ok", kUnreadable, true}, 1, kNoUpload, H::Bob, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    AccountGame game;
    SignInAlice(game, row.device);
    EXPECT_EQ(DeviceWon(), row.deviceAfter);
    EXPECT_EQ(WonIn(game.CloudSave("alice")).value_or(kNoUpload), row.cloudAfter);
    EXPECT_EQ(LocalOpenId(), IdOf(row.holderAfter));
    EXPECT_EQ(game.manager().HasPendingSaveChoice(), row.chooser);
    const std::string shown = row.chooser ? "Cloud savefile: " + std::to_string(std::max(row.device.cloudWon, 0)) +
                                                " Levels|Local savefile: " + std::to_string(row.device.deviceWon) + " Levels"
                                          : "";
    EXPECT_EQ(game.Chooser(), shown);
    EXPECT_EQ(!game.Popup().empty(), row.popup) << game.Popup();
    EXPECT_FALSE(game.CloudSave("bob")) << "another account's save is never written";
    EXPECT_TRUE(game.SawSecrets());
    EXPECT_TRUE(game.LeakingLines().empty());
  }
}

TEST(Reconciliation, EachChoiceKeepsWhatItSaysAndOnlyThenUploads) {
  struct Row {
    const char* what;
    Device device;
    int cloudKept;  // stages on both sides after taking the cloud save
  };
  const Row rows[] = {
      {"the same account, saves that differ", {Holder::Alice, 1, false, "ok", 2, true}, 2},
      {"another account's unsent progress, no save here", {Holder::Bob, 1, true, "ok", kNoSeed, true}, 0},
  };
  for (const Row& row : rows) {
    for (const bool takeCloud : {true, false}) {
      SCOPED_TRACE(std::string(row.what) + (takeCloud ? ": the cloud save" : ": the device's save"));
      AccountGame game;
      SignInAlice(game, row.device);
      ASSERT_TRUE(game.manager().HasPendingSaveChoice());
      // Until the player chooses, a win sends nothing.
      game.manager().SaveUserInfo(true);
      game.Settle(4);
      EXPECT_FALSE(game.CloudSave("alice"));
      if (takeCloud) {
        game.chooser().OnlineBtn();
      } else {
        game.chooser().OfflineBtn();
      }
      EXPECT_EQ(game.Chooser(), "");
      game.Settle(4);
      const int kept = takeCloud ? row.cloudKept : row.device.deviceWon;
      EXPECT_EQ(DeviceWon(), kept);
      if (takeCloud && row.cloudKept == 0) {
        EXPECT_FALSE(game.CloudSave("alice")) << "a fresh start sends nothing";
      } else {
        EXPECT_EQ(WonIn(game.CloudSave("alice")), kept);
      }
      EXPECT_EQ(LocalOpenId(), kAlice);
      EXPECT_FALSE(game.manager().HasPendingSaveChoice());
    }
  }
}

// Guest play took the device over while it held alice's progress her cloud never confirmed: the
// copy set aside for her stands for the device's progress at her next sign-in. The device holds
// three stages of whoever plays on it now, the guest's copy of them stays as it was.
TEST(Reconciliation, ACopySetAsideAtAGuestStartStandsForTheDevicesProgressOfItsAccount) {
  struct Row {
    const char* what;
    Holder holder;  // whose three stages the device holds now
    bool unsent;
    bool beforeSignIn;  // the copy is of play before any sign-in, not alice's
    int asideWon;       // the copy: stages won, or kUnreadable
    const char* load;
    int cloudWon;
    int deviceAfter;
    int cloudAfter;
    Holder holderAfter;
    bool chooser;
    bool asideKept;
  };
  using H = Holder;
  const Row rows[] = {
      {"the copy equals the cloud save: it is dropped and the save comes down", H::Guest, false, false, 2, "ok", 2, 2, 2, H::Alice, false, false},
      {"the copy differs from the cloud save: the player chooses", H::Guest, false, false, 2, "ok", 1, 3, kNoUpload, H::Guest, true, true},
      {"no cloud save: the copy comes back and goes up", H::Guest, false, false, 2, "ok", kNoSeed, 2, 2, H::Alice, false, false},
      {"a copy that does not read is kept and nothing changes", H::Guest, false, false, kUnreadable, "ok", 1, 3, kNoUpload, H::Guest, false, true},
      {"a failed download leaves the copy waiting", H::Guest, false, false, 2, "error", 1, 3, kNoUpload, H::Guest, false, true},
      {"bob's unconfirmed progress on the device is set aside in its turn", H::Bob, true, false, 2, "ok", kNoSeed, 2, 2, H::Alice, false, false},
      {"play before any sign-in, set aside: the first account to sign in chooses", H::Guest, false, true, 2, "ok", 1, 3, kNoUpload, H::Guest, true, true},
      {"play before any sign-in, set aside, no cloud save: it becomes the account's", H::Guest, false, true, 2, "ok", kNoSeed, 2, 2, H::Alice, false, false},
  };
  const std::string bobKey = std::string(account::kSetAsidePrefix) + kBob;
  const std::string guestCopy = ProgressText("", 3);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    AccountGame game;
    const std::string aliceKey = std::string(account::kSetAsidePrefix) + (row.beforeSignIn ? "" : kAlice);
    const std::string aside = row.asideWon == kUnreadable ? "{not a progress text" : ProgressText(kAlice, row.asideWon);
    SignInAlice(game, {row.holder, 3, row.unsent, row.load, row.cloudWon, true}, [&aliceKey, &aside, &guestCopy] {
      eng::Prefs().SetString(aliceKey, aside);
      eng::Prefs().SetString("VisitorData", guestCopy);
    });
    EXPECT_EQ(DeviceWon(), row.deviceAfter);
    EXPECT_EQ(WonIn(game.CloudSave("alice")).value_or(kNoUpload), row.cloudAfter);
    EXPECT_EQ(LocalOpenId(), IdOf(row.holderAfter));
    EXPECT_EQ(game.manager().HasPendingSaveChoice(), row.chooser);
    EXPECT_EQ(game.Chooser(), row.chooser ? "Cloud savefile: 1 Levels|Local savefile: 2 Levels" : "");
    EXPECT_EQ(eng::Prefs().HasKey(aliceKey), row.asideKept);
    if (row.asideKept) {
      EXPECT_EQ(eng::Prefs().GetString(aliceKey), aside) << "kept as it was";
    }
    EXPECT_EQ(eng::Prefs().GetString("VisitorData"), guestCopy) << "the guest's copy is never touched";
    if (row.holder == H::Bob) {
      EXPECT_EQ(eng::Prefs().GetString(bobKey), ProgressText(kBob, 3));
      EXPECT_FALSE(game.CloudSave("bob"));
    }
    EXPECT_EQ(game.LeakingLines(), std::vector<std::string>{});
  }
}

TEST(Reconciliation, AChoiceLeftOverFromAnotherAccountDoesNothing) {
  AccountGame game;
  SignInAlice(game, {Holder::Alice, 1, false, "ok", 2, true});
  ASSERT_TRUE(game.manager().HasPendingSaveChoice());
  game.manager().openId = kBob;  // as after a switch of account that has not reconciled yet
  game.manager().UploadOnlineData();
  game.Settle(4);
  EXPECT_EQ(DeviceWon(), 1);
  EXPECT_FALSE(game.CloudSave("alice"));
  EXPECT_FALSE(game.manager().HasPendingSaveChoice());
}

}  // namespace

}  // namespace game
