/*
 * Checks when a bad node sounds, that sounding loses the attempt, and that it then stays quiet
 * until the attempt restarts. The first test hands a ripple straight to OnRippleHit, and the
 * second lets ripples reach the node by themselves. Both count sounds from the recorded onsets, so
 * time has to advance after a hit before BadSounds can see it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/bad_node.h"
#include "core/node_parts.h"
#include "platform/anim/animator.h"
#include "platform/physics/collider.h"
#include "support/kind_stage.h"

namespace game {

namespace {

using core_test::Kind;
using core_test::KindStage;
using core_test::NodeSpec;

// The G2 note marks this node's sounds: BadSounds counts by clip name, so no other node in these
// stages may use it.
NodeSpec BadNode() {
  NodeSpec bad("Bad", Kind::Bad, {1.5f, 0, 0});
  bad.note = "G2";
  return bad;
}

long BadSounds(const KindStage& s) {
  const auto& onsets = s.game.run.onsets();
  return std::count_if(onsets.begin(), onsets.end(), [](const eng::Onset& o) { return o.clipName == "G2"; });
}

TEST(BadNode, SoundsForPlayerRipplesOnlyAndGoesInert) {
  struct Case {
    const char* what;
    GameStage stage;
    bool demonstrationRipple;
    bool sounds;
  };
  const Case cases[] = {
      {"player ripple", GameStage::START, false, true},
      {"player ripple after the verdict", GameStage::END, false, true},
      {"endless demonstration ripple", GameStage::RANDLISTEN, true, false},
  };
  for (const auto& c : cases) {
    KindStage s({BadNode(), core_test::Note("A", {3, 0, 0}, {0}, {1})});
    s.SetStage(c.stage);
    eng::GameObject* ripple = s.Ripple(c.demonstrationRipple);
    s.On<BadNode2>("Bad")->OnRippleHit(*ripple);
    s.game.run.AdvanceSeconds(0.1);  // the mixer reports an onset once it has rendered it
    // The sound, the disabled trigger, the cleared gameIsWin and the trigger animation come
    // together or not at all.
    EXPECT_EQ(BadSounds(s), c.sounds ? 1 : 0) << c.what;
    EXPECT_EQ(TriggerOf(*s.At("Bad"))->enabled, !c.sounds) << c.what;
    EXPECT_EQ(s.game.manager().gameIsWin, !c.sounds) << c.what;
    EXPECT_EQ(s.At("Bad")->GetComponent<eng::Animator>()->CurrentStateName(0) == "NodeBadTrigger", c.sounds) << c.what;
    EXPECT_TRUE(ripple->activeSelf()) << c.what << ": neither absorbed";
  }
}

// On real contacts: a second ripple of the attempt passes silently; the restart after the
// lost attempt makes it sound again.
TEST(BadNode, SoundsOncePerAttempt) {
  KindStage s({BadNode(), core_test::Note("A", {3, 0, 0}, {0, 1}, {1, 2})});
  s.SetStage(GameStage::START);
  s.game.run.AdvanceSeconds(0.1);
  s.game.run.TapAt({0, 0, 0});
  s.game.run.AdvanceSeconds(0.1);
  // The second ripple is created directly, since a second tap in the same attempt would place
  // none.
  s.game.world().Instantiate("Ripple", eng::Vec3{0, 0, 0});
  ASSERT_TRUE(s.game.RunUntilStage(GameStage::END, 4));
  EXPECT_EQ(BadSounds(s), 1);
  EXPECT_FALSE(s.game.manager().gameIsWin) << "one hit of two";
  ASSERT_TRUE(s.game.RunUntilStage(GameStage::START, 3)) << "the lose sequence restarts the attempt";
  EXPECT_TRUE(TriggerOf(*s.At("Bad"))->enabled);
  s.game.run.AdvanceSeconds(0.1);
  s.game.run.TapAt({0, 0, 0});
  s.game.run.AdvanceSeconds(1);
  // The onset list runs on over the restart, so 2 means one new sound in the second attempt.
  EXPECT_EQ(BadSounds(s), 2);
}

}  // namespace

}  // namespace game
