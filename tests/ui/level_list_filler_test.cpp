/*
 * Checks how the level lists turn counters and marks in the prefs into cells. HiddenRecountTest
 * stores perfect clears and expects CheckPerfect to work out the earned hidden stages and the
 * cells to show. StoredCounterTest gives the classic and challenge lists counters that do not fit
 * their four stages, then adds a win. Both start the game first, then fill the manager's stage
 * lists, and add the list component last.
 */
#include "ui/level_list_filler.h"

#include <gtest/gtest.h>

#include <string>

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
    // The thresholds count perfect clears: two earn no hidden stage, three earn one and all four
    // earn two, which is what AllowOpenHide holds after a recount.
    manager.HideLevelUnlock = {3, 4};
    hidden = game.world().CreateObject("Hide")->AddComponent<HiddenLevelScene>();
  }
  // The mark's key is the stage name with a suffix, so stage A is stored under "AisPerfect".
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
  // With a count of 1, H0 is the last open hidden stage. Its win together with two earned stages
  // lets H1 show as well.
  eng::Prefs().SetInt("H0WinStar", 1);
  hidden->CheckPerfect();
  EXPECT_EQ(eng::Prefs().GetInt("AllowOpenHide"), 2);
  EXPECT_EQ(Cells(), (std::vector<std::string>{"H0", "H1"}));
  EXPECT_EQ(eng::Prefs().GetInt("AllHideOpenScene"), 1) << "nothing is written";
}

TEST_F(HiddenRecountTest, AStoredCountBeyondTheListShowsNothingNew) {
  for (const char* level : {"A", "B", "C", "D"}) Perfect(level);
  eng::Prefs().SetInt("AllHideOpenScene", 9);
  // The last stage is marked as won, yet a count of 9 against three stages must still give no
  // cells.
  eng::Prefs().SetString("H2isWin", "true");
  hidden->CheckPerfect();
  EXPECT_TRUE(Cells().empty());
}

// The classic and the challenge list with a counter of open stages from a damaged store: a list
// shows no more than its stages and grows from none after a negative count.
class StoredCounterTest : public ::testing::Test {
 protected:
  StoredCounterTest() {
    game.Start();
    game.manager().scenes = {"A", "B", "C", "D"};
    game.manager().hardScene = {"h1", "h2", "h3", "h4"};
  }
  // The third stage is passed as next, the one that follows a stored count of 2.
  template <class Filler>
  void Check(const char* counter, const char* next) {
    struct Case {
      int stored;
      std::size_t shown;
      int afterAWin;
      std::size_t shownAfterAWin;
    };
    // Each row gives the stored count, the cells shown, then both after a win. 99 shows the four
    // stages and stays 99; -3 shows none and becomes 1, not -2; 2 shows two and becomes 3.
    const Case cases[] = {{99, 4, 99, 4}, {-3, 0, 1, 1}, {2, 2, 3, 3}};
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(counter) + " stored as " + std::to_string(c.stored));
      eng::Prefs().SetInt(counter, c.stored);
      eng::GameObject* list = game.world().CreateObject("List");
      auto* filler = list->AddComponent<Filler>();
      game.run.StepFrames(1);
      EXPECT_EQ(filler->cellData.size(), c.shown);
      filler->addData(next);
      EXPECT_EQ(eng::Prefs().GetInt(counter), c.afterAWin);
      EXPECT_EQ(filler->cellData.size(), c.shownAfterAWin);
      game.world().Destroy(list);
      // The frame lets the destroyed list go before the next case adds its own.
      game.run.StepFrames(1);
    }
  }

  ui_test::ScreensGame game;
};

TEST_F(StoredCounterTest, AListShowsNoMoreThanItsStagesAndANegativeCountOpensFromNone) {
  Check<LevelScene>("AllOpenScene", "C");
  Check<HardPanelSV>("AllHardOpenScene", "h3");
  // The hidden list's rules look up the stage before the count: a negative count has none, so
  // only the rule for a first stage not yet won shows a cell.
  game.manager().allHiddenScenes = {"H0", "H1"};
  eng::Prefs().SetInt("AllHideOpenScene", -3);
  auto* hidden = game.world().CreateObject("Hidden")->AddComponent<HiddenLevelScene>();
  hidden->CheckPerfect();
  ASSERT_EQ(hidden->cellData.size(), 1u);
  EXPECT_EQ(hidden->cellData[0].Message, "H0");
}

}  // namespace
}  // namespace game
