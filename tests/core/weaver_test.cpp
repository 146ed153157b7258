/*
 * Checks when a weaver answers a ripple with one of its own and how its limited layers are used
 * up. Hits are given either straight to OnRippleHit or through KindStage::Touch. The results are
 * read from the weaver's last received and last emitted ripple, and from the manager's RTime and
 * LastWeaverW. RTime falls by one with each limited layer used, so it also shows when a touch was
 * refused.
 */
#include <gtest/gtest.h>

#include "core/node_sound.h"
#include "core/node_wave.h"
#include "core/node_weaver.h"
#include "core/ripple_emission.h"
#include "support/kind_stage.h"

namespace game {

namespace {

using core_test::Kind;
using core_test::KindStage;

// Stands on the other side of the centre from the weaver at x 2 and gives each stage a sound node.
// One test also checks that it has not been marked isDis.
const auto kFarNote = core_test::Note("Far", {-6, 0, 0}, {0}, {1});

struct StageCase {
  const char* what;
  GameStage stage;
  bool demonstrationRipple;
  bool emits;
};

TEST(Weaver, AnUnlimitedWeaverEmitsWhileTheRippleGoesOn) {
  // The verdict does not stop the weaver: a player ripple makes it emit in END as well as in
  // START. The demonstration ripple is neither recorded nor answered.
  const StageCase cases[] = {
      {"player ripple while playing", GameStage::START, false, true},
      {"player ripple after the verdict", GameStage::END, false, true},
      {"endless demonstration ripple", GameStage::RANDLISTEN, true, false},
  };
  for (const auto& c : cases) {
    // No layer count is given for W, which makes it the unlimited kind; the tests below pass 1 or
    // 2.
    KindStage s({{"W", Kind::Weaver, {2, 0, 0}}, kFarNote});
    s.SetStage(c.stage);
    eng::GameObject* ripple = s.Ripple(c.demonstrationRipple);
    auto* weaver = s.On<NodeWeaver>("W");
    weaver->OnRippleHit(*ripple);
    EXPECT_TRUE(ripple->activeSelf()) << c.what << ": never absorbed";
    EXPECT_EQ(weaver->newNodeWave.get() != nullptr, c.emits) << c.what;
    EXPECT_EQ(weaver->thisGetWave.get() == ripple, c.emits) << c.what << ": only player ripples act";
    // Without an emission newNodeWave is null, and the checks below would dereference it.
    if (!c.emits) continue;
    EXPECT_EQ(EmitterOf(*weaver->newNodeWave), &weaver->object()) << c.what;
    EXPECT_EQ(s.game.manager().LastWeaverW.get(), weaver->newNodeWave.get()) << c.what << ": budget 0, no muffler";

    // Its own ripple is recorded as the last one that reached it, and nothing more.
    eng::GameObject* own = weaver->newNodeWave.get();
    weaver->OnRippleHit(*own);
    EXPECT_EQ(weaver->thisGetWave.get(), own) << c.what;
    // The unchanged pointer shows that the weaver did not answer its own ripple with another.
    EXPECT_EQ(weaver->newNodeWave.get(), own) << c.what;
  }
}

// With no other limited weaver layer the last use designates nothing: the attempt then ends
// when the last live ripple leaves the view.
TEST(Weaver, TheOnlyLimitedWeaverLayerDesignatesNoLastRipple) {
  // The last value gives the weaver one limited layer, which is why RTime starts at 1.
  KindStage s({{"W", Kind::Weaver, {2, 0, 0}, 1}, kFarNote});
  s.SetStage(GameStage::START);
  ManagerGame& manager = s.game.manager();
  ASSERT_EQ(manager.RTime, 1);
  // With limited layers the weaver component to hit is on the layer object, not on W itself.
  auto* layer = s.On<NodeWeaver>("W/NodeNo1");
  eng::GameObject* ripple = s.Ripple();
  layer->OnRippleHit(*ripple);
  EXPECT_EQ(manager.RTime, 0);
  EXPECT_TRUE(layer->useTimeIsUse);
  ASSERT_NE(layer->newNodeWave.get(), nullptr) << "the first layer carries the path marker";
  EXPECT_TRUE(ripple->activeSelf());
  // A little time passes so that a ripple designated with a delay would show up in LastWeaverW.
  s.game.run.AdvanceSeconds(0.05);
  EXPECT_EQ(manager.LastWeaverW.get(), nullptr);
  EXPECT_FALSE(s.On<NodeSound>("Far")->isDis);
}

// RTime is 1 after the first layer opens, stays 1 while the second refuses two ripples, and
// reaches 0 with a fresh one.
TEST(Weaver, ASecondWeaverLayerIgnoresWhatReachedOrLeftTheLayerAbove) {
  KindStage s({{"W", Kind::Weaver, {2, 0, 0}, 2}, kFarNote});
  s.SetStage(GameStage::START);
  ManagerGame& manager = s.game.manager();
  eng::GameObject* first = s.At("W/NodeNo1");
  eng::GameObject* second = s.At("W/NodeNo1/NodeNo2");
  eng::GameObject* opener = s.Ripple();
  KindStage::Touch(*first, *opener);
  ASSERT_EQ(manager.RTime, 1);
  eng::GameObject* emitted = first->GetComponent<NodeWeaver>()->newNodeWave.get();
  // The opener has already reached the layer above, and the emitted ripple came from that layer.
  // Both are refused and must neither spend a use nor cause an emission.
  KindStage::Touch(*second, *opener);
  KindStage::Touch(*second, *emitted);
  EXPECT_EQ(manager.RTime, 1);
  EXPECT_EQ(second->GetComponent<NodeWeaver>()->newNodeWave.get(), nullptr);

  KindStage::Touch(*second, *s.Ripple());
  EXPECT_EQ(manager.RTime, 0);
  ASSERT_NE(second->GetComponent<NodeWeaver>()->newNodeWave.get(), nullptr) << "a deeper layer emits with each use";
}

}  // namespace

}  // namespace game
