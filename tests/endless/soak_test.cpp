// Many generated stages in a row, as a player takes them: each demonstrated, captured and won
// with three stars by its own answer, every tenth also replayed from its text by the win
// panel's retry and won again; nothing of a stage outlives it. RS_ENDLESS_SOAK_STAGES sets the
// count (the long run takes 10000).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/manager_game.h"
#include "core/new_touch.h"
#include "core/scene_seting.h"
#include "endless/endless_generator.h"
#include "platform/object.h"
#include "platform/world.h"
#include "support/endless_game.h"
#include "ui/panel_game.h"

namespace game {
namespace {

using endless_test::EndlessGame;

#if defined(__SANITIZE_ADDRESS__)
constexpr int kDefaultStages = 12;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kDefaultStages = 12;
#else
constexpr int kDefaultStages = 100;
#endif
#else
constexpr int kDefaultStages = 100;
#endif

int StageCount() {
  const char* asked = std::getenv("RS_ENDLESS_SOAK_STAGES");
  return asked ? std::max(1, std::atoi(asked)) : kDefaultStages;
}

std::size_t TreeSize(const eng::GameObject& object) {
  std::size_t size = 1;
  for (const eng::GameObject* child : object.children()) size += TreeSize(*child);
  return size;
}

std::size_t CapturedHits(const SceneSeting& registry) {
  std::size_t hits = 0;
  for (const eng::ObjectRef& node : registry.allNode) hits += node->GetComponent<NewTouch>()->rightTimes.size();
  return hits;
}

class SoakTest : public ::testing::Test {
 protected:
  SoakTest() { game.Start(); }
  // The player's turn reached, the answer tapped: won with three stars.
  void WinByTheAnswer(int stage, const char* what) {
    ASSERT_TRUE(game.RunUntilStage(GameStage::START, 60)) << what << " stage " << stage;
    const SceneSeting& registry = *SceneSeting::Instance();
    ASSERT_GT(CapturedHits(registry), 0u) << what << " stage " << stage;
    ASSERT_FLOAT_EQ(registry.nodePlayCount, static_cast<float>(CapturedHits(registry))) << what << " stage " << stage;
    ASSERT_TRUE(game.TapAndJudge(registry.preferPoint)) << what << " stage " << stage << " at " << registry.preferPoint.x << ", " << registry.preferPoint.y;
    ASSERT_TRUE(game.manager().gameIsWin) << what << " stage " << stage << "\n" << game.hud()->getRandJson();
    ASSERT_EQ(game.manager().WinfinalStar, 3) << what << " stage " << stage << "\n" << game.hud()->getRandJson();
  }
  // Everything in the world but the stage's node trees, and every pending routine and call.
  std::pair<std::size_t, std::size_t> Residue() {
    std::size_t nodes = 0;
    for (const eng::ObjectRef& node : SceneSeting::Instance()->randAllNode) nodes += TreeSize(*node);
    return {game.world().AllObjects().size() - nodes, game.world().scheduler().PendingCount()};
  }

  EndlessGame game;
};

TEST_F(SoakTest, EveryGeneratedStageWinsWithThreeStarsByItsAnswerAndLeavesNothingBehind) {
  const int stages = StageCount();
  std::optional<std::pair<std::size_t, std::size_t>> baseline;
  game.manager().nodeCount = 3;
  game.EnterNew();
  for (int stage = 0; stage < stages; ++stage) {
    ASSERT_NO_FATAL_FAILURE(WinByTheAnswer(stage, "new"));
    if (stage % 10 == 0) {
      ASSERT_TRUE(game.ClickWinButton("TxtRetry")) << stage;
      ASSERT_NO_FATAL_FAILURE(WinByTheAnswer(stage, "replayed"));
    }
    ASSERT_TRUE(game.ClickWinButton("TxtNext")) << stage;
    // Across every node count, whatever the credits say.
    game.manager().nodeCount = 3 + (stage + 1) % 9;
    ASSERT_TRUE(game.RunUntilStage(GameStage::RANDLISTEN, 10)) << stage;
    ASSERT_TRUE(game.RunUntilStage(GameStage::START, 60)) << stage;
    const auto residue = Residue();
    if (!baseline) baseline = residue;
    ASSERT_EQ(residue, *baseline) << "stage " << stage;
  }
}

// The free-placement generator of sound nodes only, the same way.
TEST(FreePlacementSoak, EveryStageOfTheSoundNodeGeneratorWinsWithThreeStarsByItsAnswer) {
  for (const char* generator : {"RandScene1"}) {
    SCOPED_TRACE(generator);
    EndlessGame game;
    game.Overlay("scenes/Rand.json", R"({"objects": [{"name": "Generator", "components": [{"type": ")" +
                                         std::string(generator) + R"(", "sceneSetting": "RandSceneSetting"}]}]})");
    game.Start();
    game.EnterNew();
    for (int stage = 0; stage < std::max(1, StageCount() / 5); ++stage) {
      ASSERT_TRUE(game.RunUntilStage(GameStage::START, 60)) << stage;
      const SceneSeting& registry = *SceneSeting::Instance();
      ASSERT_TRUE(game.TapAndJudge(registry.preferPoint)) << stage;
      ASSERT_TRUE(game.manager().gameIsWin) << stage << "\n" << game.hud()->getRandJson();
      ASSERT_EQ(game.manager().WinfinalStar, 3) << stage << "\n" << game.hud()->getRandJson();
      ASSERT_TRUE(game.ClickWinButton("TxtNext")) << stage;
      ASSERT_TRUE(game.RunUntilStage(GameStage::RANDLISTEN, 10)) << stage;
    }
  }
}

}  // namespace
}  // namespace game
