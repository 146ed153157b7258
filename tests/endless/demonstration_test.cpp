// A new endless stage plays itself to make its melody, stores its text, hands over to the
// player, and replays from that text; the progression follows the win panel and the in-stage
// buttons.
#include <gtest/gtest.h>

#include <cmath>

#include "core/data_names.h"
#include "core/manager_game.h"
#include "core/new_touch.h"
#include "core/progress_keys.h"
#include "core/scene_seting.h"
#include "endless/endless_generator.h"
#include "platform/object.h"
#include "platform/services.h"
#include "platform/sound/audio_source.h"
#include "platform/world.h"
#include "support/endless_game.h"
#include "support/scripted_draws.h"
#include "ui/panel_game.h"

namespace game {
namespace {

using endless_test::EndlessGame;
using endless_test::ScriptedDraws;

// What a stage's nodes are asked to play, node by node.
struct Expected {
  std::string clip;
  std::vector<float> times;
  std::vector<int> order;
  eng::Vec3 at;
  // Times travel through the stage text's 7-digit float form.
  friend bool operator==(const Expected& a, const Expected& b) {
    if (a.clip != b.clip || a.order != b.order || a.at != b.at || a.times.size() != b.times.size()) return false;
    for (std::size_t i = 0; i < a.times.size(); ++i)
      if (std::fabs(a.times[i] - b.times[i]) > 1e-5f) return false;
    return true;
  }
  friend void PrintTo(const Expected& e, std::ostream* out) {
    *out << e.clip << " at (" << e.at.x << ", " << e.at.y << ") times";
    for (float t : e.times) *out << " " << t;
    *out << " order";
    for (int n : e.order) *out << " " << n;
  }
};

std::vector<Expected> ExpectedOf(const SceneSeting& registry) {
  std::vector<Expected> all;
  for (const eng::ObjectRef& node : registry.allNode) {
    const NewTouch* record = node->GetComponent<NewTouch>();
    const eng::Vec3 at = node->position();
    all.push_back({node->GetComponent<eng::AudioSource>()->clip.name, record->rightTimes, record->rightNodeNum, {at.x, at.y, 0}});
  }
  return all;
}

std::size_t CapturedHits(const SceneSeting& registry) {
  std::size_t hits = 0;
  for (const Expected& e : ExpectedOf(registry)) hits += e.times.size();
  return hits;
}

class DemonstrationTest : public ::testing::Test {
 protected:
  DemonstrationTest() { game.Start(); }
  // A new stage from the menu to the player's turn.
  void NewStageToPlay(int nodeCount) {
    game.manager().nodeCount = nodeCount;
    game.EnterNew();
    ASSERT_EQ(game.manager().GetGameStage(), GameStage::RANDLISTEN);
    ASSERT_TRUE(game.RunUntilStage(GameStage::START, 40));
  }
  // The answer point as the stage has it (a replay's comes from its text).
  void WinWithTheAnswer() {
    ASSERT_TRUE(game.TapAndJudge(SceneSeting::Instance()->preferPoint));
    EXPECT_TRUE(game.manager().gameIsWin);
    EXPECT_EQ(game.manager().WinfinalStar, 3);
  }
  bool Click(const std::string& path) { return game.run.ClickUi(std::string(objects::kCanvas) + "/" + path); }

  EndlessGame game;
};

TEST_F(DemonstrationTest, ANewStagePlaysItselfOnceStoresItsTextAndItsAnswerWinsWithThreeStars) {
  game.manager().nodeCount = 5;
  game.EnterNew();
  game.run.StepFrames(1);
  EXPECT_TRUE(game.hud()->isPlayings);
  // The in-stage retry is refused while the demonstration plays.
  game.run.AdvanceSeconds(2);
  EXPECT_TRUE(Click("PanelGames/Frame/Controls/Retry"));
  EXPECT_FALSE(game.hud()->randRetry);
  // A second end signal once the first has come changes nothing.
  ASSERT_TRUE(game.run.StepUntil([&] { return game.manager().GetRandIsOn(); }, 30));
  game.manager().RandListenOver();
  ASSERT_TRUE(game.RunUntilStage(GameStage::START, 10));

  const SceneSeting& registry = *SceneSeting::Instance();
  EXPECT_FALSE(game.hud()->isPlayings);
  EXPECT_FALSE(game.manager().GetRandIsOn());
  EXPECT_FALSE(game.world().ExistsTag(tags::kRandLumo));
  EXPECT_GT(CapturedHits(registry), 0u);
  EXPECT_FLOAT_EQ(registry.nodePlayCount, static_cast<float>(CapturedHits(registry)));
  EXPECT_EQ(game.hud()->getRandJson().rfind(R"({"stage1":{"lights":{"0":{"x":")", 0), 0u) << game.hud()->getRandJson();
  const int levelBefore = game.manager().randLevel;
  WinWithTheAnswer();
  EXPECT_EQ(game.manager().randLevel, levelBefore + (EndlessGenerator::Active()->GetIsTheSpc() ? 0 : 1));
  // The endless stage is in no stage list: its win writes no stage progress.
  game.run.AdvanceSeconds(3);
  EXPECT_FALSE(eng::Prefs().HasKey(progress::IsWinKey(scenes::kRand)));
  EXPECT_FALSE(eng::Prefs().HasKey(progress::WinStarKey(scenes::kRand)));
}

TEST_F(DemonstrationTest, AWinPanelRetryReplaysTheSameStageWithoutADrawAndNextCreditsItOnce) {
  ASSERT_NO_FATAL_FAILURE(NewStageToPlay(3));
  game.manager().randLevel = 2;  // this win raises the count to 4
  const std::vector<Expected> first = ExpectedOf(*SceneSeting::Instance());
  const eng::Vec3 answer = EndlessGenerator::Active()->lumoTrans;
  const std::string text = game.hud()->getRandJson();
  ASSERT_NO_FATAL_FAILURE(WinWithTheAnswer());
  EXPECT_EQ(game.manager().nodeCount, 4);
  EXPECT_EQ(eng::Prefs().GetInt("RandNum"), 4);

  ScriptedDraws draws;
  ASSERT_TRUE(game.ClickWinButton("TxtRetry"));
  EXPECT_EQ(game.manager().nodeCount, 3);
  EXPECT_EQ(game.manager().randLevel, 2);
  EXPECT_EQ(eng::Prefs().GetInt("RandNum"), 4);
  ASSERT_TRUE(game.RunUntilStage(GameStage::LISTEN, 10));
  EXPECT_TRUE(draws.asked.empty());
  EXPECT_FALSE(EndlessGenerator::Active()->GetIsTheSpc());
  const SceneSeting& replay = *SceneSeting::Instance();
  EXPECT_EQ(ExpectedOf(replay), first);
  EXPECT_EQ(replay.preferPoint, answer);
  EXPECT_FLOAT_EQ(replay.preferRadius, 1);
  ASSERT_TRUE(game.RunUntilStage(GameStage::START, 30));
  EXPECT_EQ(game.hud()->getRandJson(), text);
  ASSERT_NO_FATAL_FAILURE(WinWithTheAnswer());
  EXPECT_EQ(game.manager().nodeCount, 3);  // the judge does not credit a replay after a retry

  ASSERT_TRUE(game.ClickWinButton("TxtNext"));
  EXPECT_EQ(game.manager().nodeCount, 4);
  EXPECT_EQ(game.manager().randLevel, 0);
  ASSERT_TRUE(game.RunUntilStage(GameStage::RANDLISTEN, 10));
  EXPECT_FALSE(game.hud()->randRetry);
}

TEST_F(DemonstrationTest, TheInStageRetryInThePlayersTurnReplaysAndBackLeavesForTheMenu) {
  ASSERT_NO_FATAL_FAILURE(NewStageToPlay(4));
  const std::vector<Expected> first = ExpectedOf(*SceneSeting::Instance());
  ASSERT_TRUE(Click("PanelGames/Frame/Controls/Retry"));
  EXPECT_TRUE(game.hud()->randRetry);
  ASSERT_TRUE(game.RunUntilStage(GameStage::LISTEN, 10));
  EXPECT_EQ(ExpectedOf(*SceneSeting::Instance()), first);
  ASSERT_TRUE(game.RunUntilStage(GameStage::START, 30));
  const int level = game.manager().randLevel;
  ASSERT_TRUE(Click("PanelGames/Frame/Controls/Back"));
  ASSERT_TRUE(game.RunUntilStage(GameStage::MAINMENU, 10));
  EXPECT_EQ(game.manager().randLevel, level);
  EXPECT_TRUE(game.manager().randIsFristWin);
  // The endless entry afterwards builds a new stage, not a replay.
  game.EnterNew();
  game.run.StepFrames(2);
  EXPECT_EQ(game.manager().GetGameStage(), GameStage::RANDLISTEN);
}

TEST_F(DemonstrationTest, NoDemonstrationRippleComesOnceTheStageHasLeftItsListening) {
  game.EnterNew();
  game.run.AdvanceSeconds(2);
  game.manager().SetGameStage(GameStage::START);
  game.run.AdvanceSeconds(3);
  EXPECT_FALSE(game.world().ExistsTag(tags::kRandLumo));
}

TEST_F(DemonstrationTest, AReplayWithoutAStoredStageBuildsANewOne) {
  ASSERT_NO_FATAL_FAILURE(NewStageToPlay(3));
  game.hud()->SetRandJson("");
  game.hud()->randRetry = true;
  game.errors.clear();
  game.manager().LoadScene(std::string(scenes::kRand));
  game.run.StepFrames(3);
  EXPECT_EQ(game.errors.size(), 1u);
  EXPECT_EQ(EndlessGenerator::Active()->randAllNode.size(), 3u);
  EXPECT_EQ(game.manager().GetGameStage(), GameStage::RANDLISTEN);
  ASSERT_TRUE(game.RunUntilStage(GameStage::START, 40));
  EXPECT_FALSE(game.hud()->getRandJson().empty());
}

}  // namespace
}  // namespace game
