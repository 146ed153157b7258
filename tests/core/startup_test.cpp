/*
 * Starts the game on prepared preferences and checks what start-up writes back: the language, the
 * node count and the numbers of open stages. Stored values go in after the harness is built and
 * before StartGame, which reads them, and each case uses a harness of its own.
 */
#include <gtest/gtest.h>

#include "core/all_node_audio.h"
#include "core/all_node_template.h"
#include "platform/services.h"
#include "support/stage_fixture.h"

namespace game {

namespace {

using core_test::GameHarness;

TEST(StartUp, FirstLaunchWritesTheDefaults) {
  GameHarness game;
  game.StartGame();
  eng::Preferences& prefs = eng::Prefs();
  EXPECT_EQ(prefs.GetInt("Languages"), 3) << "the English system language";
  EXPECT_EQ(prefs.GetInt("AllOpenScene"), 1);
  EXPECT_EQ(prefs.GetInt("AllHardOpenScene"), 1);
  EXPECT_EQ(prefs.GetInt("RandNum"), 3);
  ManagerGame& manager = game.manager();
  EXPECT_EQ(manager.nodeCount, 3);
  EXPECT_EQ(manager.GetGameStage(), GameStage::MENU);
  EXPECT_EQ(manager.scenes, (std::vector<std::string>{"f1", "w1", "w2"}));
  EXPECT_EQ(manager.hardScene, (std::vector<std::string>{"h001", "h002", "h003"}));
  EXPECT_NE(AllNodeAudio::Instance(), nullptr);
  EXPECT_NE(AllNodeTemplate::Instance(), nullptr);
  EXPECT_FALSE(manager.isOrinInit) << "no service-client library here: offline";
  EXPECT_FALSE(game.world().currentSceneName().empty());
}

TEST(StartUp, StoredRandNumMapsToAStartingNodeCount) {
  // The pairs sit on the edges: 6 still gives 3, 7 and 10 give 4, and 11 gives 5. The count is
  // written back over the stored number, so 10 becomes 4.
  const std::pair<int, int> cases[] = {{6, 3}, {7, 4}, {10, 4}, {11, 5}};
  for (const auto& [stored, count] : cases) {
    GameHarness game;
    eng::Prefs().SetInt("RandNum", stored);
    game.StartGame();
    EXPECT_EQ(game.manager().nodeCount, count) << stored;
    EXPECT_EQ(eng::Prefs().GetInt("RandNum"), count) << stored;
  }
}

TEST(StartUp, LanguageKeptOrRepaired) {
  // A stored 2 or 4 is kept. Codes outside 1 to 4 become 1, and not the system language's 3 that a
  // first launch gets.
  const std::pair<int, int> cases[] = {{2, 2}, {4, 4}, {0, 1}, {7, 1}};
  for (const auto& [stored, kept] : cases) {
    GameHarness game;
    eng::Prefs().SetInt("Languages", stored);
    game.StartGame();
    EXPECT_EQ(eng::Prefs().GetInt("Languages"), kept) << stored;
  }
}

TEST(StartUp, OpenLevelCountsOpenTheStageAfterTheLastWon) {
  {
    GameHarness game;  // sorted: f1, w1, w2
    // The stages f1 and w1 make 2 open ones; the star record of w1 then opens w2, which makes 3.
    eng::Prefs().SetString("w1isWin", "true");
    eng::Prefs().SetInt("w1WinStar", 1);
    eng::Prefs().SetString("h001isWin", "true");
    game.StartGame();
    EXPECT_EQ(eng::Prefs().GetString("w2isWin"), "true");
    EXPECT_EQ(eng::Prefs().GetInt("AllOpenScene"), 3);
    EXPECT_EQ(eng::Prefs().GetInt("AllHardOpenScene"), 2) << "no star record: nothing more opens";
    EXPECT_FALSE(eng::Prefs().HasKey("h002isWin"));
  }
  {
    GameHarness game;
    // The first stage needs no key, so f1 and w2 make 2; w1 has no key and is not counted.
    eng::Prefs().SetString("w2isWin", "true");
    eng::Prefs().SetInt("w2WinStar", 3);
    game.StartGame();
    EXPECT_EQ(eng::Prefs().GetInt("AllOpenScene"), 2) << "the last stage opens nothing";
  }
}

}  // namespace

}  // namespace game
