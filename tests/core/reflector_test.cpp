/*
 * Sends ripples into small stages of reflectors, notes and mufflers and checks what comes out: the
 * absorbed ripple, the emitted one, the manager's RTime and LastWeaverW, and the isDis mark on the
 * far note. An unlimited reflector is addressed as "R", while one with limited uses is addressed
 * through its nested layers, such as "R/NodeNo1", which carry their own NodeReflector. Each test
 * sets the stage before the first ripple is made. Most hits are handed straight to the component
 * or its trigger object; the last test lets real contacts do the work.
 */
#include <gtest/gtest.h>

#include "core/node_parts.h"
#include "core/node_reflector.h"
#include "core/node_sound.h"
#include "core/node_wave.h"
#include "core/ripple_emission.h"
#include "core/scene_seting.h"
#include "core/use_time.h"
#include "platform/anim/animator.h"
#include "platform/physics/collider.h"
#include "support/kind_stage.h"

namespace game {

namespace {

using core_test::Kind;
using core_test::KindStage;
using core_test::NodeSpec;

// The sound node far to the left is the farthest node from the reflector at (2, 0).
const NodeSpec kFarNote = core_test::Note("Far", {-6, 0, 0}, {0}, {1});

// One row of the stage table: demonstrationRipple picks the kind of ripple sent in, and emittedTag
// is the tag its reflection must carry.
struct StageCase {
  const char* what;
  GameStage stage;
  bool demonstrationRipple;
  bool reacts;
  const char* emittedTag;
};

// The emitted tag follows the kind of ripple that came in and not the stage: in START a player
// ripple gives NodeWave and a demonstration ripple gives RandLumo.
TEST(Reflector, AnUnlimitedReflectorAbsorbsAndEmitsInEveryStage) {
  const StageCase cases[] = {
      {"player ripple while playing", GameStage::START, false, true, "NodeWave"},
      {"player ripple after the verdict", GameStage::END, false, true, "NodeWave"},
      {"player ripple in the melody", GameStage::LISTEN, false, true, "NodeWave"},
      {"endless demonstration ripple", GameStage::RANDLISTEN, true, true, "RandLumo"},
      {"demonstration ripple while playing", GameStage::START, true, true, "RandLumo"},
  };
  for (const auto& c : cases) {
    KindStage s({{"R", Kind::Reflector, {2, 0, 0}}, kFarNote});
    s.SetStage(c.stage);
    eng::GameObject* ripple = s.Ripple(c.demonstrationRipple);
    auto* reflector = s.On<NodeReflector>("R");
    // Set before the hit, so that the ripple emitted by it already carries the value; left at 0 it
    // could not be told from the template's own speed below.
    reflector->relativeSpeed = 0.5f;
    reflector->OnRippleHit(*ripple);
    EXPECT_FALSE(ripple->activeSelf()) << c.what << ": absorbed";
    eng::GameObject* emitted = reflector->newNodeWave.get();
    // Fatal, because the lines below dereference the emitted ripple.
    ASSERT_NE(emitted, nullptr) << c.what;
    EXPECT_EQ(emitted->tag(), c.emittedTag) << c.what;
    EXPECT_EQ(EmitterOf(*emitted), &reflector->object()) << c.what;
    EXPECT_FLOAT_EQ(emitted->GetComponent<NodeWave>()->scaleSpeed, 0.5f) << c.what << ": template 0 + relative speed";
    EXPECT_EQ(emitted->position().x, 2) << c.what << ": from the reflector's centre";
    // No limited layer, no muffler: every reflection designates its ripple and marks the node.
    EXPECT_EQ(s.game.manager().LastWeaverW.get(), emitted) << c.what;
    EXPECT_TRUE(s.On<NodeSound>("Far")->isDis) << c.what;
    // Read straight after the hit with no frame stepped in between, so the state must change
    // inside OnRippleHit itself.
    const bool pulsed = reflector->object().GetComponent<eng::Animator>()->CurrentStateName(0) == "Trigger";
    EXPECT_EQ(pulsed, !c.demonstrationRipple) << c.what << ": only the player's ripple pulses it";

    // Its own ripple and anything that is no ripple pass untouched.
    reflector->OnRippleHit(*emitted);
    eng::GameObject* anchor = s.game.world().CreateObject("Anchor");
    anchor->SetTag("Anchor");
    reflector->OnRippleHit(*anchor);
    // An active ripple and an unchanged newNodeWave together show that neither of the two calls
    // absorbed the ripple or emitted a second one.
    EXPECT_TRUE(emitted->activeSelf()) << c.what;
    EXPECT_EQ(reflector->newNodeWave.get(), emitted) << c.what;
  }
}

// The same unlimited R is hit in each row and only its neighbours differ. LastWeaverW and the far
// note's mark have to agree: both set with R alone, both untouched beside a muffler or beside a
// reflector that still has its one use.
TEST(Reflector, AMufflerOrASpareUseKeepsAReflectionFromDesignating) {
  struct Case {
    const char* what;
    std::vector<NodeSpec> extra;
    bool designates;
  };
  const Case cases[] = {
      {"all unlimited", {}, true},
      {"a muffler in the stage", {{"M", Kind::Muffler, {0, 4, 0}}}, false},
      {"a limited reflector not yet used", {{"L", Kind::Reflector, {0, -4, 0}, 1}}, false},
  };
  for (const auto& c : cases) {
    std::vector<NodeSpec> nodes = {{"R", Kind::Reflector, {2, 0, 0}}, kFarNote};
    nodes.insert(nodes.end(), c.extra.begin(), c.extra.end());
    KindStage s(nodes);
    s.SetStage(GameStage::START);
    s.On<NodeReflector>("R")->OnRippleHit(*s.Ripple());
    EXPECT_EQ(s.game.manager().LastWeaverW.get() != nullptr, c.designates) << c.what;
    EXPECT_EQ(s.On<NodeSound>("Far")->isDis, c.designates) << c.what;
  }
}

TEST(Reflector, TheLastLimitedUseMarksTheFarthestNodeAMomentLater) {
  KindStage s({{"R", Kind::Reflector, {2, 0, 0}, 1}, kFarNote});
  s.SetStage(GameStage::START);
  ManagerGame& manager = s.game.manager();
  // Entering START has counted R's single layer; the check for 0 after the hit rests on this
  // starting value.
  ASSERT_EQ(manager.RTime, 1);
  auto* layer = s.On<NodeReflector>("R/NodeNo1");
  eng::GameObject* ripple = s.Ripple();
  layer->OnRippleHit(*ripple);
  EXPECT_FALSE(ripple->activeSelf()) << "a single layer swallows the ripple";
  EXPECT_EQ(manager.RTime, 0);
  EXPECT_TRUE(layer->useTimeIsUse);
  ASSERT_NE(layer->newNodeWave.get(), nullptr);
  EXPECT_EQ(manager.LastWeaverW.get(), layer->newNodeWave.get());
  EXPECT_FALSE(s.On<NodeSound>("Far")->isDis) << "marked only after 0.03 s";
  // Advancing 0.05 s overshoots the 0.03 s wait, which leaves room for the wait to end on the
  // first frame after its due time.
  s.game.run.AdvanceSeconds(0.05);
  EXPECT_TRUE(s.On<NodeSound>("Far")->isDis);
}

TEST(Reflector, AFirstLayerWithoutThePathMarkerSpendsAUseAndEmitsNothing) {
  struct Case {
    int layers;
    bool path;
    bool swallowed, emits;
  };
  // The columns are layers, path, swallowed and emits. With the marker, one layer or two both
  // swallow the ripple and reflect it. Without it nothing is emitted, and the row {2, false} even
  // leaves the ripple active, while a single layer still swallows it. A use is spent in all four
  // rows.
  const Case cases[] = {{1, false, true, false}, {2, false, false, false}, {1, true, true, true}, {2, true, true, true}};
  for (const auto& c : cases) {
    KindStage s({{"R", Kind::Reflector, {2, 0, 0}, c.layers, c.path}, kFarNote});
    s.SetStage(GameStage::START);
    // Read after SetStage, which fills RTime; the value depends on the row's layers, so the check
    // below is relative to it.
    const int before = s.game.manager().RTime;
    eng::GameObject* ripple = s.Ripple();
    auto* layer = s.On<NodeReflector>("R/NodeNo1");
    layer->OnRippleHit(*ripple);
    const std::string what = std::to_string(c.layers) + " layers, path " + (c.path ? "yes" : "no");
    EXPECT_EQ(!ripple->activeSelf(), c.swallowed) << what;
    EXPECT_EQ(layer->newNodeWave.get() != nullptr, c.emits) << what;
    EXPECT_EQ(s.game.manager().RTime, before - 1) << what;
  }
}

// Three different ripples use the three layers; what a layer emits never counts further down.
TEST(Reflector, AThreeLayerReflectorIsUsedByThreeDifferentRipples) {
  KindStage s({{"R", Kind::Reflector, {2, 0, 0}, 3}, kFarNote});
  s.SetStage(GameStage::START);
  ManagerGame& manager = s.game.manager();
  ASSERT_EQ(manager.RTime, 3);
  // The layers are nested, NodeNo2 under NodeNo1 and NodeNo3 under NodeNo2, so the third one has
  // to recognise the ripples of its grandparent as well as those of its parent.
  eng::GameObject* first = s.At("R/NodeNo1");
  eng::GameObject* second = s.At("R/NodeNo1/NodeNo2");
  eng::GameObject* third = s.At("R/NodeNo1/NodeNo2/NodeNo3");
  // The opening state plays on the reflector's root and not on the layer that was hit. Its number
  // is the count before the use: the hit that takes RTime from 3 to 2 plays No3Open.
  auto* root = s.At("R")->GetComponent<eng::Animator>();

  KindStage::Touch(*first, *s.Ripple());
  EXPECT_EQ(manager.RTime, 2);
  EXPECT_EQ(root->CurrentStateName(0), "No3Open");
  // The used layer's trigger goes off while the next one's is on, which hands the reflector over
  // to NodeNo2.
  EXPECT_FALSE(TriggerOf(*first)->enabled);
  EXPECT_TRUE(TriggerOf(*second)->enabled) << "armed";
  eng::GameObject* fromFirst = first->GetComponent<NodeReflector>()->newNodeWave.get();
  KindStage::Touch(*second, *fromFirst);
  EXPECT_EQ(manager.RTime, 2) << "the first layer's ripple does not use the second";
  // Being ignored must also leave the ripple active; it is sent against the third layer further
  // down.
  EXPECT_TRUE(fromFirst->activeSelf());

  KindStage::Touch(*second, *s.Ripple());
  EXPECT_EQ(manager.RTime, 1);
  EXPECT_EQ(root->CurrentStateName(0), "No2Open");
  eng::GameObject* fromSecond = second->GetComponent<NodeReflector>()->newNodeWave.get();
  KindStage::Touch(*third, *fromSecond);
  KindStage::Touch(*third, *fromFirst);
  EXPECT_EQ(manager.RTime, 1) << "neither the parent's nor the grandparent's ripple";

  KindStage::Touch(*third, *s.Ripple());
  EXPECT_EQ(manager.RTime, 0);
  EXPECT_EQ(root->CurrentStateName(0), "No1Open");
  EXPECT_FALSE(TriggerOf(*third)->enabled);
}

// Once A's hit clears isoklast, a later checkHaveUT cannot designate, even when both reflectors
// are marked as used. ReloadLevel sets the latch again and clears useTimeIsUse on both.
TEST(Reflector, ALatchClearedOnALayerStaysClearedUntilTheReload) {
  // Two single-layer reflectors: using the first while the second is unused clears its latch.
  KindStage s({{"A", Kind::Reflector, {2, 0, 0}, 1}, {"B", Kind::Reflector, {0, 3, 0}, 1}, kFarNote});
  s.SetStage(GameStage::START);
  auto* a = s.On<NodeReflector>("A/NodeNo1");
  auto* b = s.On<NodeReflector>("B/NodeNo1");
  a->OnRippleHit(*s.Ripple());
  EXPECT_FALSE(a->isoklast);
  EXPECT_EQ(s.game.manager().LastWeaverW.get(), nullptr);
  b->useTimeIsUse = true;  // as if B were used now: A's check still cannot designate
  a->checkHaveUT();
  EXPECT_EQ(s.game.manager().LastWeaverW.get(), nullptr);
  // The pointers a and b are read again after this call, so the reload has to reset the existing
  // components and not build new ones.
  s.game.manager().ReloadLevel();
  EXPECT_TRUE(a->isoklast);
  EXPECT_TRUE(a->te);
  EXPECT_FALSE(a->useTimeIsUse);
  EXPECT_FALSE(b->useTimeIsUse);
}

// The whole road on real contacts: the player's ripple is reflected towards the only note, and
// the reflected ripple reaching that marked node ends the attempt with a win.
TEST(Reflector, AReflectedRippleReachingTheMarkedNodeWins) {
  // R stands 1 from the tap at the origin and B about 3.16 from it, so the player's ripple meets R
  // first; its reflection then has 3 to travel up to B.
  KindStage s({{"R", Kind::Reflector, {1, 0, 0}}, core_test::Note("B", {1, 3, 0}, {0}, {1})});
  s.SetStage(GameStage::START);
  s.game.run.AdvanceSeconds(0.1);
  s.game.run.TapAt({0, 0, 0});
  ASSERT_TRUE(s.game.RunUntilStage(GameStage::END, 4));
  EXPECT_TRUE(s.game.manager().gameIsWin);
  EXPECT_EQ(s.game.manager().WinfinalStar, 3);
  EXPECT_TRUE(s.On<NodeSound>("B")->isDis);
  // A single onset shows that the note was reached once: the player's ripple ended at R and only
  // the reflection arrived.
  ASSERT_EQ(s.game.run.onsets().size(), 1u);
  EXPECT_EQ(s.game.run.onsets()[0].clipName, "C4");
}

}  // namespace

}  // namespace game
