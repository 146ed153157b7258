#include <gtest/gtest.h>

#include "core/game_stage.h"
#include "core/music_manager.h"
#include "platform/object.h"
#include "platform/sound/audio_source.h"
#include "platform/world.h"
#include "support/shipped_game.h"

namespace game {

namespace {

eng::AudioSource* LoopAt(eng::World& world, const char* path) {
  auto* music = world.FindFirstOf<MusicManager>();
  eng::GameObject* layer = music ? music->object().Find(path) : nullptr;
  return layer ? layer->GetComponent<eng::AudioSource>() : nullptr;
}

// The start scene's music survives the load into a stage, where the play loops come up and the
// menu loops stay down.
TEST(ShippedMusic, PlayLoopsComeUpInAStage) {
  content_test::ShippedGame game;
  game.Start();
  game.Enter({"Level01Water", false});
  ASSERT_TRUE(game.RunUntilStage(GameStage::START, 40));
  game.run.AdvanceSeconds(1);
  for (const char* path : {"BG2", "BG2/Pad2"}) {
    eng::AudioSource* loop = LoopAt(game.world(), path);
    ASSERT_NE(loop, nullptr) << path << " did not survive the load";
    EXPECT_GT(loop->volume, 0) << path;
  }
  for (const char* path : {"BG1", "BG1/Pad1"}) {
    eng::AudioSource* loop = LoopAt(game.world(), path);
    ASSERT_NE(loop, nullptr) << path;
    EXPECT_FLOAT_EQ(loop->volume, 0) << path;
  }
  EXPECT_TRUE(game.errors().empty()) << game.errors().front();
}

}  // namespace

}  // namespace game
