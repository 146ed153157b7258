/*
 * Plays a level text from loading to judgement, so that a test can compare the verdicts of
 * different taps. The loader must accept the text before the scene is loaded, and the tap waits
 * for the START stage; the verdict is read from the manager after the wait for END. A missing
 * loader or registry, or a refused text, gives the default verdict: no win and no stars.
 */
#include "support/pasted_play.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/data_names.h"
#include "core/manager_game.h"
#include "core/node_t.h"
#include "core/scene_seting.h"
#include "platform/object.h"
#include "support/creator_game.h"

namespace game::creator_test {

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
      // The strict comparison keeps the first of equally far points. If no grid point is clear of
      // the nodes, the answer itself is returned.
      if (!onNode && d > bestDistance) {
        best = p;
        bestDistance = d;
      }
    }
  }
  return best;
}

Verdict PlayPasted(const std::string& text, bool atTheAnswer, double waitSeconds,
                   const std::optional<Drags>& drags) {
  CreatorGame game;
  game.Start();
  NodeT* loader = LevelLoader();
  EXPECT_NE(loader, nullptr);
  if (!loader || !loader->LoadSceneJson(text)) return {};
  game.manager().LoadScene(std::string(scenes::kEditorToScenes));
  game.run.StepFrames(1);
  EXPECT_TRUE(game.run.StepUntil([&] { return game.manager().GetGameStage() == GameStage::START; }, waitSeconds));
  if (drags) {
    for (const auto& [from, to] : *drags) {
      game.run.AdvanceSeconds(0.1);
      game.run.DragFromTo(from, to);
    }
    game.run.AdvanceSeconds(0.1);
  }
  SceneSeting* registry = SceneSeting::Instance();
  if (!registry) return {};
  eng::Vec3 point = registry->preferPoint;
  // Chosen after the drags, so the nodes are avoided where they now stand.
  if (!atTheAnswer) point = FarFrom(point, *registry);
  game.run.TapAt(point);
  EXPECT_TRUE(game.run.StepUntil([&] { return game.manager().GetGameStage() == GameStage::END; }, waitSeconds));
  return {game.manager().gameIsWin, game.manager().WinfinalStar};
}

}  // namespace game::creator_test
