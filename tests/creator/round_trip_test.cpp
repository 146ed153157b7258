// Every shipped challenge level pasted into the creator, tested there and exported again gives a
// text that plays to the verdicts of the shipped text: a win with the same stars at its answer,
// a loss far from it.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "core/data_names.h"
#include "core/level_envelope.h"
#include "core/manager_game.h"
#include "core/node_t.h"
#include "core/scene_seting.h"
#include "creator/panel_creator.h"
#include "platform/json/json.h"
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

std::string ChallengeResource() {
  std::ifstream in(creator_test::ShippedData() / "text" / "Node.json", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The shipped level as a single-level text, with the members a creator text carries besides.
std::string AsCreatorText(const std::string& key) {
  LevelEnvelope level;
  std::string error;
  EXPECT_TRUE(ReadChallengeLevel(ChallengeResource(), key, level, error)) << error;
  level.answer["SceneName"] = key;
  level.answer["PlayerName"] = "";
  level.answer["hasLumo"] = 1;
  eng::Json text = {{"stage1", {{"lights", level.lights}, {"answer", level.answer}}}};
  return text.dump();
}

class ChallengeRoundTrip : public ::testing::TestWithParam<std::string> {};

TEST_P(ChallengeRoundTrip, ExportedFromTheCreatorItPlaysToTheShippedVerdicts) {
  const std::string shipped = AsCreatorText(GetParam());
  std::string exported;
  {
    CreatorGame game;
    game.Start();
    game.OpenCreator();
    PanelCreator& board = game.board();
    board.ClickShowReload();
    board.JsonInput->GetComponent<eng::UiTextArea>()->SetText(shipped);
    board.ClickReloadBtn();
    game.run.StepFrames(2);
    ASSERT_TRUE(board.thiswave);
    ASSERT_TRUE(game.TestRun(60));
    board.SaveInfo();
    exported = board.JsonOutput->GetComponent<eng::UiTextArea>()->Text();
    ASSERT_TRUE(game.errors.empty()) << game.errors.front();
  }
  ASSERT_NE(exported.find(R"("SceneName":")" + GetParam()), std::string::npos) << exported;
  const Verdict shippedWin = PlayPasted(shipped, true, 60);
  EXPECT_TRUE(shippedWin.win);
  EXPECT_EQ(PlayPasted(exported, true, 60), shippedWin) << exported;
  const Verdict shippedLoss = PlayPasted(shipped, false, 60);
  EXPECT_FALSE(shippedLoss.win);
  EXPECT_EQ(PlayPasted(exported, false, 60), shippedLoss);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ChallengeRoundTrip, ::testing::Values("h001", "h002", "h003", "h004", "h005", "h006", "h007", "h008"));

}  // namespace
}  // namespace game
