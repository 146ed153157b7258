// Every shipped classic and hidden stage taken onto the creator board as the player would build
// it (its nodes, notes, layers, movable nodes with their places, its answer point), tested there
// and exported: the text plays to the stage's verdicts, three stars at its answer and a loss far
// from it.
#include <filesystem>

#include <gtest/gtest.h>

#include "core/data_names.h"
#include "core/extend_can_move.h"
#include "core/level_profile.h"
#include "core/level_writer.h"
#include "core/manager_game.h"
#include "core/node_audio.h"
#include "core/node_kind.h"
#include "core/node_t.h"
#include "core/scene_seting.h"
#include "creator/board_nodes.h"
#include "creator/get_node_use_time.h"
#include "creator/panel_creator.h"
#include "platform/object.h"
#include "platform/ui/ui_text_area.h"
#include "platform/world.h"
#include "support/creator_game.h"
#include "support/pasted_play.h"

namespace game {
namespace {

using creator_test::CreatorGame;
using creator_test::PlayPasted;
using creator_test::Verdict;

std::vector<std::string> ClassicStages() {
  std::vector<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(creator_test::ShippedData() / "scenes")) {
    const std::string stem = file.path().stem().string();
    if (stem.rfind("Level0", 0) == 0 || stem.rfind("Hidden", 0) == 0) names.push_back(stem);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The stage's layout as the creator's draft writes it: each node where it must end, a movable
// node's ghost where the stage starts it.
struct Layout {
  std::string text;
  std::vector<std::pair<eng::Vec3, eng::Vec3>> moves;  // from the start to the place
};

Layout LayoutOf(const std::string& scene) {
  CreatorGame game;
  game.Start();
  game.manager().LoadScene(scene);
  game.run.StepFrames(2);
  Layout layout;
  std::vector<LightOut> lights;
  for (GetNodeUseTime* descriptor : game.world().FindAllOf<GetNodeUseTime>()) {
    eng::GameObject& node = descriptor->object();
    auto light = LightOfNode(node, WriterProfile::Draft);
    if (!light) continue;
    if (light->movable) {
      eng::GameObject* anchor = game.world().FindByName(node.name() + "Anchor");
      EXPECT_NE(anchor, nullptr) << scene << ": " << node.name();
      if (!anchor) continue;
      light->canMoveRight = LightOut::Point{anchor->position().x, anchor->position().y};
      layout.moves.push_back({node.position(), anchor->position()});
    }
    lights.push_back(std::move(*light));
  }
  AnswerOut answer;
  answer.x = SceneSeting::Instance()->preferPoint.x;
  answer.y = SceneSeting::Instance()->preferPoint.y;
  answer.creator = AnswerOut::CreatorPart{scene, "", true};
  layout.text = WriteLevelText(lights, answer);
  return layout;
}

class ClassicRoundTrip : public ::testing::TestWithParam<std::string> {};

TEST_P(ClassicRoundTrip, BuiltOnTheBoardTestedAndExportedItPlaysToTheStagesVerdicts) {
  const Layout layout = LayoutOf(GetParam());
  std::string exported;
  {
    CreatorGame game;
    game.Start();
    game.OpenCreator();
    PanelCreator& board = game.board();
    board.ClickShowReload();
    board.JsonInput->GetComponent<eng::UiTextArea>()->SetText(layout.text);
    board.ClickReloadBtn();
    game.run.StepFrames(2);
    ASSERT_TRUE(game.TestRun(90)) << "the board's checks refused the stage: " << game.Caption();
    board.SaveInfo();
    exported = board.JsonOutput->GetComponent<eng::UiTextArea>()->Text();
  }
  EXPECT_EQ(PlayPasted(exported, true, 90, layout.moves), (Verdict{true, 3})) << exported;
  EXPECT_FALSE(PlayPasted(exported, false, 90, layout.moves).win);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ClassicRoundTrip, ::testing::ValuesIn(ClassicStages()));

}  // namespace
}  // namespace game
