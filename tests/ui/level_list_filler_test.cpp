#include "ui/level_list_filler.h"

#include <gtest/gtest.h>

#include "core/manager_game.h"
#include "platform/object.h"
#include "platform/services.h"
#include "platform/world.h"
#include "support/screens_game.h"

namespace game {
namespace {

class HiddenRecountTest : public ::testing::Test {
 protected:
  HiddenRecountTest() {
    game.Start();
    ManagerGame& manager = game.manager();
    manager.scenes = {"A", "B", "C", "D"};
    manager.allHiddenScenes = {"H0", "H1", "H2"};
    manager.HideLevelUnlock = {3, 4};
    hidden = game.world().CreateObject("Hide")->AddComponent<HiddenLevelScene>();
  }
  void Perfect(const char* level) { eng::Prefs().SetInt(std::string(level) + "isPerfect", 1); }
  std::vector<std::string> Cells() {
    std::vector<std::string> names;
    for (const LevelCellDto& cell : hidden->cellData) names.push_back(cell.Message);
    return names;
  }

  ui_test::ScreensGame game;
  HiddenLevelScene* hidden = nullptr;
};

TEST_F(HiddenRecountTest, PerfectClearsEarnHiddenStagesAndTheFirstOpens) {
  Perfect("A");
  Perfect("B");
  hidden->CheckPerfect();
  EXPECT_EQ(eng::Prefs().GetInt("AllowOpenHide"), 0);
  EXPECT_FALSE(eng::Prefs().HasKey("AllHideOpenScene"));
  Perfect("C");
  hidden->CheckPerfect();
  EXPECT_EQ(eng::Prefs().GetInt("AllowOpenHide"), 1);
  EXPECT_EQ(eng::Prefs().GetInt("AllHideOpenScene"), 1);
  EXPECT_EQ(Cells(), (std::vector<std::string>{"H0"}));
}

TEST_F(HiddenRecountTest, AWonLastHiddenStageShowsOneMoreWhenMoreAreEarned) {
  for (const char* level : {"A", "B", "C", "D"}) Perfect(level);
  eng::Prefs().SetInt("AllHideOpenScene", 1);
  eng::Prefs().SetInt("H0WinStar", 1);
  hidden->CheckPerfect();
  EXPECT_EQ(eng::Prefs().GetInt("AllowOpenHide"), 2);
  EXPECT_EQ(Cells(), (std::vector<std::string>{"H0", "H1"}));
  EXPECT_EQ(eng::Prefs().GetInt("AllHideOpenScene"), 1) << "nothing is written";
}

TEST_F(HiddenRecountTest, AStoredCountBeyondTheListShowsNothingNew) {
  for (const char* level : {"A", "B", "C", "D"}) Perfect(level);
  eng::Prefs().SetInt("AllHideOpenScene", 9);
  eng::Prefs().SetString("H2isWin", "true");
  hidden->CheckPerfect();
  EXPECT_TRUE(Cells().empty());
}

}  // namespace
}  // namespace game
