/*
 * Feeds hand-built progress texts to the loader and checks what reaches the device's preferences.
 * A restore takes two steps: LoadUserInfoJson reads the text and reports success, then
 * SetLoadUserInfo applies it, clearing the device first where the account or a flag calls for it.
 * What the store cannot show is read elsewhere: an upload from the captured log lines, a refusal
 * from the harness's error list. Comparing two texts and clearing all progress are tested on the
 * same loader.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/node_t.h"
#include "core/progress_writer.h"
#include "platform/log.h"
#include "platform/services.h"
#include "support/stage_fixture.h"

namespace game {

namespace {

using core_test::GameHarness;

// The harness's lists: classic f1, w1, w2; no hidden stages; challenge h001 to h003.
std::string Text(const std::string& openId, const std::string& openScene, int allOpen = 1) {
  // openScene is pasted in as raw JSON, so callers pass a whole object, "{}" at the least. RandNum
  // is 4, unlike the 3 of a fresh start, so a test can tell that the text was applied.
  return R"({"user":{"AllOpenScene":)" + std::to_string(allOpen) +
         R"(,"AllowOpenHide":0,"AllHideOpenScene":0,"AllHardOpenScene":1,"RandNum":4,"openId":")" + openId +
         R"(","HardScene":3},"level":{"openScene":)" + openScene + R"(,"hideScene":{},"hardScene":{}}})";
}

class Restore : public ::testing::Test {
 protected:
  void SetUp() override {
    game.StartGame();
    loader = LevelLoader();
    lines.clear();
    // Added after StartGame, so start-up lines are not collected. The callback holds this, hence
    // the removal in TearDown before the fixture goes.
    listener = eng::AddLogListener([this](eng::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  void TearDown() override { eng::RemoveLogListener(listener); }
  bool Logged(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

  GameHarness game;
  NodeT* loader = nullptr;
  std::vector<std::string> lines;
  int listener = 0;
};

TEST_F(Restore, ClearsTheDeviceFirstWhenTheTextIsAnotherAccountsOrWhenAsked) {
  struct Case {
    const char* what;
    const char* storedId;
    const char* textId;
    bool needToClear;
    bool cleared;
  };
  const Case cases[] = {
      {"the same account", "me", "me", false, false},
      {"another account", "me", "you", false, true},
      {"no account stored", nullptr, "me", false, true},
      {"asked to clear", "me", "me", true, true},
  };
  for (const auto& c : cases) {
    eng::Preferences& prefs = eng::Prefs();
    // Each case starts from an empty store. f1WinStar is the marker: the text lists no stages and
    // cannot write it back, so it is there afterwards only if nothing was cleared.
    prefs.DeleteAll();
    prefs.SetInt("AllOpenScene", 1);
    prefs.SetInt("f1WinStar", 1);
    if (c.storedId) prefs.SetString("localOpenId", c.storedId);
    loader->SetNeedToClear(c.needToClear);
    ASSERT_TRUE(loader->LoadUserInfoJson(Text(c.textId, "{}"))) << c.what;
    loader->SetLoadUserInfo();
    EXPECT_EQ(prefs.HasKey("f1WinStar"), !c.cleared) << c.what;
    EXPECT_EQ(prefs.GetInt("RandNum"), 4) << c.what;
    EXPECT_FALSE(loader->needToClear) << c.what;
  }
}

TEST_F(Restore, AGuestsRestoreIsKeptAsTheGuestCopyAndUploadsNothing) {
  ManagerGame& manager = game.manager();
  manager.isvisitor = true;
  // The text itself says AllOpenScene 1, yet f1 has three stars, so the restore has to raise the
  // counter to 2.
  ASSERT_TRUE(loader->LoadUserInfoJson(Text("", R"({"f1":{"S":3}})")));
  loader->SetLoadUserInfo();
  EXPECT_EQ(eng::Prefs().GetString("VisitorData"), manager.SaveUserInfo(false));
  EXPECT_EQ(eng::Prefs().GetInt("AllOpenScene"), 2) << "the won first stage opens the second";
  EXPECT_FALSE(Logged("开始上传0"));

  // The same text again, now signed in. The guest copy is deleted first so that its absence at the
  // end shows this restore wrote none.
  manager.isvisitor = false;
  eng::Prefs().DeleteKey("VisitorData");
  ASSERT_TRUE(loader->LoadUserInfoJson(Text("", R"({"f1":{"S":3}})")));
  loader->SetLoadUserInfo();
  EXPECT_TRUE(Logged("开始上传0")) << "a signed-in player's restore ends with an upload";
  EXPECT_FALSE(eng::Prefs().HasKey("VisitorData"));
}

// Whatever is wrong with a text, the device keeps its progress: a foreign text must not clear it.
TEST_F(Restore, ARefusedTextChangesNothing) {
  // Complete, valid counters, so that the second text is refused for its missing level alone.
  const std::string counters = R"("AllOpenScene":1,"AllowOpenHide":0,"AllHideOpenScene":0,"AllHardOpenScene":1,"RandNum":4)";
  const std::pair<const char*, std::string> texts[] = {
      {"not JSON", "not a progress text"},
      {"missing level", R"({"user":{)" + counters + R"(,"openId":"x","HardScene":3}})"},
      {"a wrong type", Text("x", R"({"f1":{"S":"3"}})")},
      {"three stars written as two", Text("x", R"({"f1":{"S":2}})")},
      {"counters past this game's lists", Text("x", "{}", 9)},
  };
  for (const auto& [what, text] : texts) {
    eng::Preferences& prefs = eng::Prefs();
    prefs.DeleteAll();
    prefs.SetInt("AllOpenScene", 2);
    prefs.SetInt("f1WinStar", 3);
    prefs.SetString("w1isWin", "true");
    prefs.SetString("localOpenId", "me");
    // The account id is passed in here rather than read from the store, so localOpenId needs its
    // own check below.
    const std::string before = progress::WriteProgressText(prefs, game.manager().StageLists(), "me");
    game.TakeErrors();
    // Either step may refuse: the loader can return false, or applying can reject the text. Both
    // must leave the store as it was and log exactly one error.
    if (loader->LoadUserInfoJson(text)) loader->SetLoadUserInfo();
    EXPECT_EQ(progress::WriteProgressText(prefs, game.manager().StageLists(), "me"), before) << what;
    EXPECT_EQ(prefs.GetString("localOpenId"), "me") << what;
    EXPECT_EQ(game.TakeErrors().size(), 1u) << what << ": one line says why";
  }
}

TEST_F(Restore, ComparingRefusesTextsThatAreNotProgress) {
  const std::string good = Text("me", R"({"f1":{"S":3}})");
  // The result is an optional: false for no difference, true for a difference, nullopt for an
  // unreadable text. It is compared by value because an optional holding false still tests as
  // true.
  EXPECT_EQ(loader->CheckData(good, good), false);
  EXPECT_EQ(loader->CheckData(good, Text("you", R"({"f1":{"S":3}})")), false) << "the account id is not compared";
  EXPECT_EQ(loader->CheckData(good, Text("me", R"({"f1":{"W":"t","S":1}})")), true);
  game.TakeErrors();
  EXPECT_EQ(loader->CheckData(good, "{"), std::nullopt);
  EXPECT_EQ(game.TakeErrors().size(), 1u);
}

// The values set first differ from the fresh ones, so the counters must really be rewritten: 3
// goes to 1 and 9 to 3. The guest copy is outside the reset.
TEST_F(Restore, ClearLoadIsAFreshStart) {
  eng::Preferences& prefs = eng::Prefs();
  prefs.SetInt("AllOpenScene", 3);
  prefs.SetInt("w1WinStar", 3);
  prefs.SetInt("RandNum", 9);
  prefs.SetString("VisitorData", "kept");
  loader->ClearLoad();
  EXPECT_EQ(prefs.GetInt("AllOpenScene"), 1);
  EXPECT_EQ(prefs.GetInt("AllHardOpenScene"), 1);
  EXPECT_EQ(prefs.GetInt("RandNum"), 3);
  EXPECT_FALSE(prefs.HasKey("w1WinStar"));
  EXPECT_EQ(prefs.GetString("VisitorData"), "kept");
}

}  // namespace

}  // namespace game
