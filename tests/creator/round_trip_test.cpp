// Every shipped challenge level pasted into the creator, tested there and exported again gives a
// text that plays to the verdicts of the shipped text: a win with the same stars at its answer,
// a loss far from it.
#include <cmath>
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

namespace game {
namespace {

using creator_test::CreatorGame;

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

// A point of the view clear of the top corners and of every node, as far from the answer as the
// view allows.
eng::Vec3 FarFrom(eng::Vec3 answer, const SceneSeting& registry) {
  eng::Vec3 best = answer;
  float bestDistance = 0;
  for (float x = -10; x <= 10; x += 0.5f) {
    for (float y = -6; y <= 3; y += 0.5f) {
      const eng::Vec3 p{x, y, 0};
      bool onNode = false;
      for (const eng::ObjectRef& node : registry.allNode)
        if (node && std::hypot(node->position().x - x, node->position().y - y) < 1.2f) onNode = true;
      const float d = eng::Distance(p, answer);
      if (!onNode && d > bestDistance) {
        best = p;
        bestDistance = d;
      }
    }
  }
  return best;
}

struct Verdict {
  bool win = false;
  int stars = 0;
  friend bool operator==(const Verdict&, const Verdict&) = default;
};

// The text played as a pasted level is: the creator menu's loader, then "EditorToScenes"; one
// tap at the point once the melody has been heard.
Verdict Play(const std::string& text, bool atTheAnswer) {
  CreatorGame game;
  game.Start();
  NodeT* loader = LevelLoader();
  EXPECT_NE(loader, nullptr);
  if (!loader || !loader->LoadSceneJson(text)) return {};
  game.manager().LoadScene(std::string(scenes::kEditorToScenes));
  game.run.StepFrames(1);
  EXPECT_TRUE(game.run.StepUntil([&] { return game.manager().GetGameStage() == GameStage::START; }, 60));
  SceneSeting* registry = SceneSeting::Instance();
  if (!registry) return {};
  eng::Vec3 point = registry->preferPoint;
  if (!atTheAnswer) point = FarFrom(point, *SceneSeting::Instance());
  game.run.TapAt(point);
  EXPECT_TRUE(game.run.StepUntil([&] { return game.manager().GetGameStage() == GameStage::END; }, 60));
  return {game.manager().gameIsWin, game.manager().WinfinalStar};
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
  const Verdict shippedWin = Play(shipped, true);
  EXPECT_TRUE(shippedWin.win);
  EXPECT_EQ(Play(exported, true), shippedWin) << exported;
  const Verdict shippedLoss = Play(shipped, false);
  EXPECT_FALSE(shippedLoss.win);
  EXPECT_EQ(Play(exported, false), shippedLoss);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ChallengeRoundTrip, ::testing::Values("h001", "h002", "h003", "h004", "h005", "h006", "h007", "h008"));

}  // namespace
}  // namespace game
