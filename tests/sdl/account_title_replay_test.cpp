// Accounts through the real title, replayed: the player signs in by tapping the title's own
// buttons, wins a stage that reaches the account's cloud save and shares it, the next launch signs in by the
// stored token and downloads it, and a second account signs in after the title's logout, with the
// first account's cloud save left as it was.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "native/standin/standin_root.h"
#include "platform/json/json.h"
#include "platform/storage/file_read.h"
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
    std::ofstream(root / "control.json") << R"({"account": ")" + account + R"("})";
    const fs::path file = test::TempPath("rs_title_accounts", ".txt");
    std::ofstream(file) << script;
    std::vector<std::string> args = {"--headless", "--verbose", "--input-script", file.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    Outcome run = Ripplesong(args,
                             std::string(standin::kRootVariable) + "=" + test::Quoted(root.string()) +
                                 " XDG_DATA_HOME=" + test::Quoted((root / "data").string()) +
                                 " XDG_CACHE_HOME=" + test::Quoted((root / "cache").string()));
    fs::remove(file);
    return run;
  }

  fs::path CloudSave(const std::string& openId) const { return root / "orin" / "cloud" / (openId + ".save"); }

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

}  // namespace
