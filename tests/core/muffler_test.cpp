/*
 * Checks what a muffler does to a ripple that hits it and how that ends an attempt or an endless
 * demonstration. The first tests hand ripples directly to OnRippleHit and read the flags left on
 * the ripple and the manager. The later ones run the game, one with a real tap and physics
 * contacts, one with the clock for the intro fade.
 */
#include <gtest/gtest.h>

#include "core/node_muffler.h"
#include "core/node_parts.h"
#include "core/node_wave.h"
#include "platform/anim/animator.h"
#include "platform/physics/collider.h"
#include "platform/targets.h"
#include "support/kind_stage.h"

namespace game {

namespace {

using core_test::Kind;
using core_test::KindStage;

const auto kNote = core_test::Note("A", {-6, 0, 0}, {0}, {1});

// The last three fields are expectations: the manager's judge flag, its flag for the endless
// demonstration, and the muffler's animator being in its Trigger state.
struct Case {
  const char* what;
  int layers;
  GameStage stage;
  bool demonstrationRipple;
  bool anotherRippleRuns;
  bool verdict, demonstrationEnds, pulses;
};

TEST(Muffler, StopsEveryRippleAndEndsTheAttemptOrTheDemonstration) {
  // An unlimited muffler ends the attempt whether or not another ripple runs; a layered one does
  // so when its ripple is the last. In a demonstration both raise the other flag instead and do
  // not pulse.
  const Case cases[] = {
      {"unlimited, alone", 0, GameStage::START, false, false, true, false, true},
      {"unlimited, even while another ripple runs", 0, GameStage::START, false, true, true, false, true},
      {"layered, alone", 1, GameStage::START, false, false, true, false, false},
      {"layered, another ripple runs", 1, GameStage::START, false, true, false, false, false},
      {"unlimited, endless demonstration", 0, GameStage::RANDLISTEN, true, false, false, true, false},
      {"layered, endless demonstration", 1, GameStage::RANDLISTEN, true, false, false, true, false},
  };
  for (const auto& c : cases) {
    KindStage s({{"M", Kind::Muffler, {2, 0, 0}, c.layers}, kNote});
    s.SetStage(c.stage);
    // The second ripple is put at (30, 30), far from the stage, so it counts as running without
    // touching anything.
    if (c.anotherRippleRuns) s.Ripple(false, {30, 30, 0});
    eng::GameObject* ripple = s.Ripple(c.demonstrationRipple);
    // An unlimited muffler carries the component on its own object, a layered one on its first
    // layer.
    auto* muffler = s.On<NodeMuffler>(c.layers == 0 ? "M" : "M/NodeNo1");
    muffler->OnRippleHit(*ripple);
    auto* wave = ripple->GetComponent<NodeWave>();
    EXPECT_TRUE(wave->isTouchMuffler) << c.what;
    // With its trigger off, the stopped ripple can make no further contacts.
    EXPECT_FALSE(TriggerOf(*ripple)->enabled) << c.what;
    EXPECT_EQ(s.game.manager().GetJudgeIsOn(), c.verdict) << c.what;
    EXPECT_EQ(s.game.manager().GetRandIsOn(), c.demonstrationEnds) << c.what;
    const bool pulsed = s.At("M")->GetComponent<eng::Animator>()->CurrentStateName(0) == "Trigger";
    EXPECT_EQ(pulsed, c.pulses) << c.what;
  }
}

// After the other ripple is gone, a fresh layer would end the attempt, as the row "layered, alone"
// shows. This one does not, because isThisWave stays false until ReloadLevel sets it up again.
TEST(Muffler, ALayerThatStoppedARippleBesideAnotherEndsNothingUntilTheRestart) {
  KindStage s({{"M", Kind::Muffler, {2, 0, 0}, 1}, kNote});
  s.SetStage(GameStage::START);
  auto* layer = s.On<NodeMuffler>("M/NodeNo1");
  eng::GameObject* other = s.Ripple(false, {30, 30, 0});
  layer->OnRippleHit(*s.Ripple());
  EXPECT_FALSE(layer->isThisWave);
  s.game.world().Destroy(other);
  s.game.run.StepFrames(1);
  layer->OnRippleHit(*s.Ripple());
  EXPECT_FALSE(s.game.manager().GetJudgeIsOn()) << "the latch holds for the attempt";
  s.game.manager().ReloadLevel();
  layer->OnRippleHit(*s.Ripple());
  EXPECT_TRUE(s.game.manager().GetJudgeIsOn());
}

// On real contacts: the ripple reaches the first note, then the muffler before the second.
TEST(Muffler, AStageIsLostWhenTheRippleIsMuffledBeforeTheMelodyEnds) {
  KindStage s({core_test::Note("A", {2, 0, 0}, {0}, {1}), core_test::Note("B", {4, 0, 0}, {0.5f}, {2}, 0, "E4"),
               {"M", Kind::Muffler, {3, 0, 0}}});
  s.SetStage(GameStage::START);
  s.game.run.AdvanceSeconds(0.1);
  // The tap at the origin puts the note A, the muffler and the note B at distances 2, 3 and 4,
  // which fixes the order of the contacts.
  s.game.run.TapAt({0, 0, 0});
  ASSERT_TRUE(s.game.RunUntilStage(GameStage::END, 4));
  EXPECT_FALSE(s.game.manager().gameIsWin);
  EXPECT_EQ(s.game.manager().failCount, 1);
  ASSERT_EQ(s.game.run.onsets().size(), 1u) << "the second note never sounds";
  EXPECT_EQ(s.game.run.onsets()[0].clipName, "C4");
}

TEST(Muffler, TheIntroFadeWaitsLongerWhenTheStageHasIntroTexts) {
  struct IntroCase {
    const char* what;
    std::string texts;
    double stillHidden, shown;
  };
  // The fade is bracketed, not timed exactly: fully transparent at the first time, partly visible
  // by the second. Intro texts move both bounds by 2.5 seconds, 0.9 to 3.4 and 1.6 to 4.1.
  const IntroCase cases[] = {
      {"no intro texts", "", 0.9, 1.6},
      {"intro texts", R"({"name": "Intro", "tag": "OnLevelLoadText"})", 3.4, 4.1},
  };
  for (const auto& c : cases) {
    KindStage s({{"M", Kind::Muffler, {2, 0, 0}}, kNote}, c.texts);
    const double entered = s.game.world().time().time;
    eng::ColorTarget* body = MaterialOf(*s.At("M/NodeNo1"));
    s.game.run.StepUntil([&] { return s.game.world().time().time - entered >= c.stillHidden; }, 10);
    EXPECT_EQ(body->GetColor().a, 0) << c.what;
    s.game.run.StepUntil([&] { return s.game.world().time().time - entered >= c.shown; }, 10);
    EXPECT_GT(body->GetColor().a, 0) << c.what;
  }
}

}  // namespace

}  // namespace game
