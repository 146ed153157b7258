#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/node_t.h"
#include "core/progress_writer.h"
#include "platform/services.h"
#include "support/stage_fixture.h"

namespace game {

namespace {

using core_test::GameHarness;

// A progress text of the harness's lists in which the first classic stage is won perfectly.
const char* const kWonFirstStage =
    R"({"user":{"AllOpenScene":1,"AllowOpenHide":0,"AllHideOpenScene":0,"AllHardOpenScene":1,"RandNum":4,)"
    R"("openId":"me","HardScene":3},"level":{"openScene":{"f1":{"S":3}},"hideScene":{},"hardScene":{}}})";

// A refused text also drops the text taken before it, so a later restore cannot apply that
// older text: it says there is nothing to restore and changes nothing.
TEST(ProgressTextTaken, ARefusedTextDropsTheTextTakenBefore) {
  GameHarness game;
  game.StartGame();
  NodeT* loader = LevelLoader();
  ASSERT_NE(loader, nullptr);
  eng::Preferences& prefs = eng::Prefs();
  prefs.SetString("localOpenId", "me");
  const progress::StageLists lists = game.manager().StageLists();
  const std::string before = progress::WriteProgressText(prefs, lists, "me");
  ASSERT_TRUE(loader->LoadUserInfoJson(kWonFirstStage));
  EXPECT_FALSE(loader->LoadUserInfoJson("not a progress text"));
  game.TakeErrors();
  loader->SetLoadUserInfo();
  EXPECT_EQ(progress::WriteProgressText(prefs, lists, "me"), before);
  EXPECT_FALSE(prefs.HasKey("f1WinStar"));
  EXPECT_EQ(game.TakeErrors(), std::vector<std::string>{"no progress text was taken to restore"});
}

}  // namespace

}  // namespace game
