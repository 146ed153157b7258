// Accounts through the real title, replayed: the player signs in by tapping the title's own
// buttons, wins a stage that reaches the account's cloud save and shares it, the next launch signs in by the
// stored token and downloads it, and a second account signs in after the title's logout, with the
// first account's cloud save left as it was; and the save chooser, tapped on the title of a
// windowed launch whose store holds progress that differs from the account's cloud save.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "native/standin/standin_root.h"
#include "platform/json/json.h"
#include "platform/storage/file_read.h"
#include "platform/storage/preferences.h"
#include "sdl/support/run_ripplesong.h"
#include "sdl/support/shipped_answer.h"

namespace {

namespace fs = std::filesystem;
using test::Outcome;
using test::Ripplesong;

// The title is released 1.6 s after a headless launch; the taps come once its buttons are up.
constexpr const char* kSignInByTaps =
    "5s tap @Canvas/PanelMenu/Agreement\n"
    "5.5s tap @Canvas/PanelMenu/KestoLoginBtn\n";
constexpr const char* kLogOutThenSignInByTaps =
    "5s tap @Canvas/PanelMenu/LogoutSlot/LogoutBtn\n"
    "6s tap @Canvas/PanelMenu/Agreement\n"
    "6.5s tap @Canvas/PanelMenu/KestoLoginBtn\n";

struct LoginRecord {
  std::string openId;
  std::vector<std::string> secrets;  // tokens and key
};

LoginRecord ReadRecord(const fs::path& root) {
  LoginRecord record;
  const auto text = eng::ReadWholeFile(root / "tavi" / "login_record.json");
  if (!text) return record;
  const eng::Json login = eng::Json::parse(*text, nullptr, false);
  if (!login.is_object()) return record;
  record.openId = login.value("open_id", std::string());
  if (login.contains("pf_key") && login["pf_key"].is_string()) record.secrets.push_back(login["pf_key"].get<std::string>());
  if (login.contains("token") && login["token"].is_array())
    for (const auto& token : login["token"]) record.secrets.push_back(token.value("value", std::string()));
  return record;
}

class TitleAccounts : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("rs_title_accounts_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override { fs::remove_all(root); }

  Outcome Run(const std::string& account, const std::string& script, std::vector<std::string> extra = {"--frames", "600"}) {
    return Launch(R"({"account": ")" + account + R"("})", script, {"--headless"}, extra);
  }

  // `mode` is --headless, or --windowed on the test display: a window keeps the player's store.
  Outcome Launch(const std::string& control, const std::string& script, const std::vector<std::string>& mode,
                 const std::vector<std::string>& extra) {
    std::ofstream(root / "control.json") << control;
    const fs::path file = test::TempPath("rs_title_accounts", ".txt");
    std::ofstream(file) << script;
    std::vector<std::string> args = mode;
    args.insert(args.end(), {"--verbose", "--input-script", file.string()});
    args.insert(args.end(), extra.begin(), extra.end());
    Outcome run = Ripplesong(args,
                             std::string(standin::kRootVariable) + "=" + test::Quoted(root.string()) +
                                 " XDG_DATA_HOME=" + test::Quoted((root / "data").string()) +
                                 " XDG_CACHE_HOME=" + test::Quoted((root / "cache").string()));
    fs::remove(file);
    return run;
  }

  fs::path CloudSave(const std::string& openId) const { return root / "orin" / "cloud" / (openId + ".save"); }
  fs::path Store() const { return root / "data" / "ripplesong" / "preferences.sqlite"; }

  fs::path root;
};

// The sign-in's debug line (the account id itself is shown only at that level).
bool SignedInAs(const Outcome& run) { return run.output.find("Login成功==") != std::string::npos; }

TEST_F(TitleAccounts, SignInByTapsWinAndShareThenATokenRestartAndASecondAccountLeaveTheFirstSaveAsItWas) {
  Outcome first = Run("alice", kSignInByTaps);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const LoginRecord alice = ReadRecord(root);
  ASSERT_FALSE(alice.openId.empty()) << "the title's login button signed in\n" << first.output;
  ASSERT_FALSE(alice.secrets.empty());
  EXPECT_TRUE(SignedInAs(first)) << first.output;

  // A win in the next launch (straight into the stage, signed in by the stored token) reaches
  // alice's cloud save.
  const char* const stage = "Level01Water";
  const test::Answer answer = test::FindAnswer(stage);
  ASSERT_GT(answer.startFrame, 0);
  const long long tap = answer.startFrame + 60;
  // Then the win panel's share button and the Kesto friends target.
  const std::string script = std::to_string(tap) + " tap " + test::Point(answer.canvas) + "\n" +
                             std::to_string(tap + 480) + " tap @Canvas/PanelWin/Share/Button\n" +
                             std::to_string(tap + 540) + " tap @Canvas/PanelWin/Share/Kesto/KestoShare\n";
  Outcome won = Run("alice", script, {"--stage", stage, "--frames", std::to_string(tap + 600)});
  ASSERT_EQ(won.exitCode, 0) << won.output;
  EXPECT_TRUE(test::LoggedAWin(won.output)) << won.output;
  const auto aliceSave = eng::ReadWholeFile(CloudSave(alice.openId));
  ASSERT_TRUE(aliceSave) << won.output;
  EXPECT_NE(aliceSave->find(stage), std::string::npos) << *aliceSave;
  std::ifstream outbox(root / "outbox" / "shares.jsonl");
  std::string line;
  ASSERT_TRUE(std::getline(outbox, line)) << "the share reached the outbox\n" << won.output;
  const eng::Json share = eng::Json::parse(line, nullptr, false);
  ASSERT_TRUE(share.is_object()) << line;
  EXPECT_EQ(share.value("entry", std::string()), "SendToKesto") << line;
  const eng::RgbImage picture = test::ReadPng(share.value("imgUrl", std::string()));
  EXPECT_EQ(picture.width, 1920) << "the shared picture is the won stage's PNG: " << line;

  // The restart signs alice in by her stored token and downloads her progress.
  Outcome second = Run("alice", "");
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_TRUE(SignedInAs(second)) << "the launch signs in by token\n" << second.output;
  EXPECT_NE(second.output.find("-下载成功-"), std::string::npos) << second.output;
  EXPECT_EQ(ReadRecord(root).openId, alice.openId);

  // Bob on the same device: the title's logout, then his own sign-in by taps.
  Outcome third = Run("bob", kLogOutThenSignInByTaps);
  ASSERT_EQ(third.exitCode, 0) << third.output;
  const LoginRecord bob = ReadRecord(root);
  ASSERT_FALSE(bob.openId.empty());
  EXPECT_NE(bob.openId, alice.openId);
  EXPECT_TRUE(SignedInAs(third)) << third.output;
  EXPECT_NE(third.output.find("no cloud save"), std::string::npos) << "bob starts from his own (none)\n" << third.output;
  EXPECT_EQ(eng::ReadWholeFile(CloudSave(alice.openId)), aliceSave) << "alice's save is untouched";

  for (const Outcome* run : {&first, &won, &second, &third})
    for (const LoginRecord* record : {&alice, &bob})
      for (const std::string& secret : record->secrets)
        EXPECT_EQ(run->output.find(secret), std::string::npos) << "a token or key in the log";
}

// Stages won with three stars in a saved text.
int WonIn(const std::string& save) {
  int won = 0;
  for (std::size_t at = save.find(R"("S":3)"); at != std::string::npos; at = save.find(R"("S":3)", at + 1)) ++won;
  return won;
}

// Stages won with three stars in a store, whatever their names.
int WonInStore(const fs::path& file) {
  sqlite3* db = nullptr;
  int won = -1;
  sqlite3_stmt* count = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs WHERE key LIKE '%WinStar' AND value = 3", -1, &count, nullptr) ==
          SQLITE_OK &&
      sqlite3_step(count) == SQLITE_ROW)
    won = sqlite3_column_int(count, 0);
  sqlite3_finalize(count);
  sqlite3_close(db);
  return won;
}

// Alice's cloud save: the first two classic stages won, the third open.
std::string CloudText(const std::string& openId) {
  return R"({"user":{"AllOpenScene":3,"AllowOpenHide":0,"AllHideOpenScene":0,"AllHardOpenScene":1,"RandNum":3,"openId":")" +
         openId +
         R"(","HardScene":3},"level":{"openScene":{"Level01Water":{"S":3},"Level02Water":{"S":3},"Level02bWater":{"W":"t","S":0}},)"
         R"("hideScene":{},"hardScene":{}}})";
}

// The save chooser on the real title, tapped: alice signed in once by the title's buttons; the
// device holds her first stage and her cloud her first two. At the next launch (a window, whose
// store persists) her stored login signs her in, the chooser shows both counts in the player's
// language, and the side tapped is what the store and her cloud save hold afterwards.
TEST_F(TitleAccounts, ASeededConflictShowsTheChooserWithBothCountsAndTheTappedSideIsKept) {
  struct Side {
    const char* what;
    const char* language;
    const char* button;
    int won;  // on the device and in the cloud afterwards
  };
  const Side sides[] = {{"the cloud save", "en", "Online", 2}, {"this device's save", "zh_CN", "Offline", 1}};
  for (const Side& side : sides) {
    SCOPED_TRACE(side.what);
    fs::remove_all(root);
    fs::create_directories(root);
    Outcome signIn = Run("alice", kSignInByTaps);
    ASSERT_EQ(signIn.exitCode, 0) << signIn.output;
    const LoginRecord alice = ReadRecord(root);
    ASSERT_FALSE(alice.openId.empty()) << signIn.output;
    {
      eng::Preferences store = eng::Preferences::Open(Store());
      ASSERT_TRUE(store.IsOpen());
      store.SetString("localOpenId", alice.openId);
      store.SetInt("AllOpenScene", 2);
      store.SetInt("Level01WaterWinStar", 3);
      store.SetInt("Level01WaterisPerfect", 1);
    }
    eng::Json control = {{"account", "alice"}, {"cloudSeed", {{alice.openId, CloudText(alice.openId)}}}};
    const fs::path shot = test::TempPng(std::string("rs_title_chooser_") + side.language);
    const std::string tap = std::string("6s tap @Canvas/PanelMenu/PanelCheckData/") + side.button + "\n";
    Outcome chosen = Launch(control.dump(), tap, {"--windowed"},
                            {"--lang", side.language, "--frames", "480", "--screenshot-at", "300:" + shot.string()});
    ASSERT_EQ(chosen.exitCode, 0) << chosen.output;
    EXPECT_NE(chosen.output.find("the player chooses"), std::string::npos) << chosen.output;
    const eng::RgbImage picture = test::ReadPng(shot);
    EXPECT_GT(picture.width, 0) << "the chooser's picture";
    fs::remove(shot);

    EXPECT_EQ(WonInStore(Store()), side.won) << chosen.output;
    EXPECT_EQ(eng::Preferences::Open(Store()).GetString("localOpenId"), alice.openId);
    const auto save = eng::ReadWholeFile(CloudSave(alice.openId));
    ASSERT_TRUE(save) << "the choice went up\n" << chosen.output;
    EXPECT_EQ(WonIn(*save), side.won) << *save;
    for (const Outcome* run : {&signIn, &chosen})
      for (const std::string& secret : alice.secrets)
        EXPECT_EQ(run->output.find(secret), std::string::npos) << "a token or key in the log";
  }
}

}  // namespace
