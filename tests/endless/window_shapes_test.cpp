// Generated nodes stay inside the view on the window shapes the game is made for, from the
// tablet's 4:3 to the notched phone's 2436 x 1125, and the answer point never falls where a
// press is refused.
#include <gtest/gtest.h>

#include <cmath>

#include "core/corner_zones.h"
#include "core/manager_game.h"
#include "endless/endless_generator.h"
#include "platform/object.h"
#include "platform/render/camera.h"
#include "support/endless_game.h"

namespace game {
namespace {

using endless_test::EndlessGame;

// A node's drawn ring reaches this far from its centre.
constexpr float kNodeReach = 0.5f;

TEST(WindowShapes, GeneratedNodesStayInViewAndAnswersClearOfTheCornerZones) {
  const std::pair<int, int> windows[] = {{1024, 768}, {1280, 800}, {1920, 1080}, {2340, 1080}, {2436, 1125}};
  for (const char* generator : {"RandMod", "RandScene", "RandScene1"}) {
    for (const auto& [width, height] : windows) {
      SCOPED_TRACE(std::string(generator) + " " + std::to_string(width) + "x" + std::to_string(height));
      EndlessGame game(width, height);
      if (std::string(generator) != "RandMod")
        game.Overlay("scenes/Rand.json", R"({"objects": [{"name": "Generator", "components": [{"type": ")" +
                                             std::string(generator) + R"(", "sceneSetting": "RandSceneSetting"}]}]})");
      game.Start();
      const eng::Vec3 corner = eng::Camera::Main()->ViewTopRight();
      for (int stage = 0; stage < 40; ++stage) {
        game.manager().nodeCount = 3 + stage % 9;
        game.EnterNew();
        game.run.StepFrames(1);
        const EndlessGenerator& g = *EndlessGenerator::Active();
        EXPECT_FALSE(InCornerZone(g.lumoTrans, corner));
        for (const eng::ObjectRef& node : g.randAllNode) {
          const eng::Vec3 at = node->position();
          EXPECT_LE(std::fabs(at.x) + kNodeReach, corner.x) << at.x << ", " << at.y;
          EXPECT_LE(std::fabs(at.y) + kNodeReach, corner.y) << at.x << ", " << at.y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace game
