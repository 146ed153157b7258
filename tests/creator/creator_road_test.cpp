// The creator's road through the replay driver's script player: place five nodes and an answer
// point with the board's buttons, drag them apart, pick their notes, run a test and see it play
// and end with the board handed back.
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "core/data_names.h"
#include "core/new_touch.h"
#include "core/scene_seting.h"
#include "creator/board_nodes.h"
#include "creator/panel_creator.h"
#include "platform/object.h"
#include "platform/support/script_road.h"
#include "platform/sound/audio_source.h"
#include "platform/world.h"
#include "support/creator_game.h"

namespace game {
namespace {

using creator_test::CreatorGame;

struct Placed {
  eng::Vec3 at;
  std::string note;
};

TEST(CreatorRoad, FiveNodesAndAnAnswerPlacedTunedAndTestedToTheEnd) {
  CreatorGame game(eng::PlatformId::Other, 3);
  game.Start();
  game.OpenCreator();  // as the creator menu's edit cell opens it
  eng::World& world = game.world();
  test::ScriptRoad road(game.run, std::filesystem::path(__FILE__).parent_path() / "replays" / "creator_road.txt");

  road.RunTo(13.9);
  const Placed expected[] = {{{-5, 1, -1}, "G3"}, {{-2, -2, -1}, "C3"}, {{2, 3, -1}, "D3"}, {{4, -1, -1}, "E3"},
                             {{7, 2, -1}, "C4"}};
  std::vector<eng::GameObject*> nodes;
  for (eng::GameObject* node : world.FindAllWithTag(tags::kNodeSound)) nodes.push_back(node);
  ASSERT_EQ(nodes.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_NEAR(nodes[i]->position().x, expected[i].at.x, 0.02f) << i;
    EXPECT_NEAR(nodes[i]->position().y, expected[i].at.y, 0.02f) << i;
    EXPECT_EQ(nodes[i]->GetComponent<eng::AudioSource>()->CurrentClipName(), expected[i].note) << i;
  }
  ASSERT_TRUE(game.board().thiswave);
  game.Screenshot("road_board");
  road.RunTo(15);
  EXPECT_TRUE(game.board().isPlaying);
  EXPECT_EQ(world.FindAllWithTag(tags::kNodeWave).size(), 1u);
  road.RunTo(16.5);
  game.Screenshot("road_test_run");
  ASSERT_TRUE(game.run.StepUntil([&] { return !game.board().isPlaying; }, 20)) << "the run ends";
  // Hit in the order of their distances from the answer: (-2,-2), (2,3), (4,-1), (-5,1), (7,2).
  const int order[] = {4, 1, 2, 3, 5};
  for (std::size_t i = 0; i < 5; ++i) {
    const auto* hits = nodes[i]->GetComponent<NewTouch>();
    ASSERT_EQ(hits->nodeNum.size(), 1u) << i;
    EXPECT_EQ(hits->nodeNum.front(), order[i]) << i;
  }
  ASSERT_NE(game.registry(), nullptr);
  EXPECT_TRUE(game.registry()->editorCanSave) << "the export is allowed after the run";
  EXPECT_EQ(road.player().failures(), 0);
  EXPECT_EQ(road.player().pendingSteps(), 0u);
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

}  // namespace
}  // namespace game
