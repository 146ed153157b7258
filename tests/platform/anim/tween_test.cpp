/*
 * Checks the tween functions by starting tweens on objects and components of a small World,
 * stepping it by fixed frames and comparing the values reached. TweenSystem, added in SetUp,
 * advances the tweens as frames run; a zero-duration tween finishes inside the call that creates
 * it. Completion callbacks raise a counter in the fixture, which separates tweens that ended
 * normally from those killed or left without a target. Most expected values follow from the
 * elapsed time, the ease and the start value.
 */
#include <gtest/gtest.h>

#include "anim_test_support.h"
#include "platform/anim/path_mover.h"
#include "platform/anim/tweens.h"
#include "platform/object.h"
#include "platform/render/camera.h"
#include "platform/world.h"
#include "support/memory_data.h"

namespace eng {
namespace {

using anim_test::LogLines;

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.AddSystem(std::make_unique<TweenSystem>());
    object = world.CreateObject("o");
  }
  // The default step of 0.25 s is exact in binary, so four frames make one second with no rounding
  // drift.
  void Frames(int n, double dt = 0.25) {
    for (int i = 0; i < n; ++i) world.RunFrame(dt);
  }
  float X() const { return object->localPosition().x; }

  World world;
  GameObject* object = nullptr;
  int completions = 0;
  std::function<void()> CountCompletion() {
    return [this] { ++completions; };
  }
};

TEST(Ease, CurvesAtAFewPoints) {
  struct Case {
    Ease ease;
    float at, value;
  };
  // QuadOut is 1 - (1 - t)^2, so 0.25 gives 1 - 0.5625 = 0.4375. CubicInOut is 4t^3 in its first
  // half, 4 * 0.015625 = 0.0625 at 0.25, and mirrors that in the second, 1 - 0.0625 = 0.9375 at
  // 0.75.
  for (Case c : {Case{Ease::QuadOut, 0, 0}, Case{Ease::QuadOut, 0.25f, 0.4375f}, Case{Ease::QuadOut, 0.5f, 0.75f},
                 Case{Ease::QuadOut, 1, 1}, Case{Ease::Linear, 0.25f, 0.25f}, Case{Ease::Linear, 0.75f, 0.75f},
                 Case{Ease::CubicInOut, 0.25f, 0.0625f}, Case{Ease::CubicInOut, 0.5f, 0.5f},
                 Case{Ease::CubicInOut, 0.75f, 0.9375f}, Case{Ease::CubicInOut, 1, 1}}) {
    EXPECT_FLOAT_EQ(ApplyEase(c.ease, c.at), c.value) << static_cast<int>(c.ease) << " at " << c.at;
  }
}

TEST_F(TweenTest, DefaultEaseIsQuadraticOut) {
  tween::MoveLocal(*object, {8, 0, 0}, 1);
  Frames(2);
  EXPECT_FLOAT_EQ(X(), 6) << "0.75 of the way at half time";
}

TEST_F(TweenTest, GameTimeDrivesTweensUnlessTheyAskForUnscaledTime) {
  GameObject* free = world.CreateObject("free");
  auto linear = TweenOptions().WithEase(Ease::Linear);
  tween::MoveLocal(*object, {4, 0, 0}, 1, linear);
  // Unscaled is applied to a copy, so the shared options stay on game time.
  tween::MoveLocal(*free, {4, 0, 0}, 1, TweenOptions(linear).Unscaled());
  world.SetTimeScale(0.5);
  // Two frames are 0.5 s of real time but 0.25 s of game time at half scale: a quarter of 4 is 1,
  // and half of 4 is 2.
  Frames(2);
  EXPECT_FLOAT_EQ(X(), 1);
  EXPECT_FLOAT_EQ(free->localPosition().x, 2);
}

TEST_F(TweenTest, ZeroDurationAppliesAndCompletesBeforeReturning) {
  TweenId id = tween::Move(*object, {1, 2, 3}, 0, TweenOptions().OnComplete(CountCompletion()));
  // No frame has run yet, so the value and the callback must both have come from the call itself.
  EXPECT_EQ(object->position(), (Vec3{1, 2, 3}));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween::IsRunning(id));
}

TEST_F(TweenTest, DelayCapturesTheStartValueWhenItEnds) {
  tween::MoveLocal(*object, {10, 0, 0}, 1, TweenOptions().Delay(0.5).WithEase(Ease::Linear));
  Frames(1);
  object->SetLocalPosition({4, 0, 0});  // moved by someone else during the delay
  // This second frame uses up the 0.5 s delay, and the start value is read here, after the move to
  // 4. The next frame adds a quarter of the remaining 6, giving 5.5; a start captured at creation
  // would give 2.5.
  Frames(1);
  EXPECT_FLOAT_EQ(X(), 4);
  Frames(1);
  EXPECT_FLOAT_EQ(X(), 5.5f) << "a quarter of the way from 4, not from 0";
}

TEST_F(TweenTest, CompletionRunsInTheEndingFrameAfterTheExactEndValue) {
  auto* swatch = object->AddComponent<anim_test::Swatch>();
  swatch->color = {0.2f, 0.4f, 0.6f, 0.1f};
  float seen = -1;
  long long frame = -1;
  // Frames of 0.1 s do not sum to 0.3 exactly, and the eased value at the end is not 0.7.
  tween::Fade(*swatch, 0.7f, 0.3, TweenOptions().OnComplete([&] {
    seen = swatch->color.a;
    frame = world.time().frameCount;
  }));
  // Runs two frames past the end, so a callback that came late would show up as a frame number
  // above 3.
  Frames(5, 0.1);
  // Compared exactly, not with FLOAT_EQ: the last step has to store the end value itself, not an
  // eased result close to it.
  EXPECT_EQ(seen, 0.7f);
  EXPECT_EQ(frame, 3);
  EXPECT_EQ(swatch->color, (Color{0.2f, 0.4f, 0.6f, 0.7f})) << "a fade leaves the colour alone";
}

TEST_F(TweenTest, TheTweenCreatedLastWinsEachFrame) {
  auto linear = [] { return TweenOptions().WithEase(Ease::Linear); };
  tween::MoveLocal(*object, {10, 0, 0}, 1, linear());
  tween::MoveLocal(*object, {-10, 0, 0}, 1, linear().Delay(0.5));
  Frames(1);
  EXPECT_FLOAT_EQ(X(), 2.5f) << "the later one is still waiting";
  // At 0.5 s the first tween writes 5 before the second reads its start value, so stepping follows
  // creation order. At 1 s the first writes 10 and the second then overwrites it with -2.5.
  Frames(3);
  EXPECT_FLOAT_EQ(X(), 5 + (-10 - 5) * 0.5f) << "from 5 at its start, half way to -10";
  Frames(4);
  EXPECT_FLOAT_EQ(X(), -10) << "the earlier one ended first and does not overwrite";
}

TEST_F(TweenTest, PauseAllHoldsExistingTweensAndPlayAllOrPlayOfOneTargetResumes) {
  GameObject* other = world.CreateObject("other");
  auto linear = TweenOptions().WithEase(Ease::Linear);
  tween::MoveLocal(*object, {4, 0, 0}, 1, linear);
  tween::MoveLocal(*other, {4, 0, 0}, 1, linear);
  Frames(1);
  tween::PauseAll();
  GameObject* late = world.CreateObject("late");
  // Created between the pause and the next frames: PauseAll marks the tweens that exist at that
  // moment and does not stop the system for new ones.
  tween::MoveLocal(*late, {4, 0, 0}, 1, linear);
  Frames(2);
  EXPECT_FLOAT_EQ(X(), 1);
  EXPECT_FLOAT_EQ(other->localPosition().x, 1);
  EXPECT_FLOAT_EQ(late->localPosition().x, 2) << "started after the pause, so it runs";
  tween::Play(*object);
  Frames(1);
  EXPECT_FLOAT_EQ(X(), 2) << "resumes where it stood";
  EXPECT_FLOAT_EQ(other->localPosition().x, 1);
  tween::PlayAll();
  Frames(1);
  EXPECT_FLOAT_EQ(other->localPosition().x, 2);
}

TEST_F(TweenTest, KillAllStopsWhereTweensStandWithoutCompletion) {
  auto* group = object->AddComponent<anim_test::Group>();
  group->alpha = 0;
  TweenId fade = tween::Fade(*group, 1, 1, TweenOptions().WithEase(Ease::Linear).OnComplete(CountCompletion()));
  TweenId move = tween::MoveLocal(*object, {4, 0, 0}, 1, TweenOptions().OnComplete(CountCompletion()));
  Frames(1);
  tween::KillAll();
  // Four more frames pass the 1 s duration, so a tween that survived KillAll would have completed
  // and changed alpha.
  Frames(4);
  EXPECT_EQ(completions, 0);
  EXPECT_FLOAT_EQ(group->alpha, 0.25f);
  EXPECT_FALSE(tween::IsRunning(fade));
  EXPECT_FALSE(tween::IsRunning(move));
}

TEST_F(TweenTest, GoneTargetsEndTheirTweensSilently) {
  auto* swatch = object->AddComponent<anim_test::Swatch>();
  TweenId fade = tween::Fade(*swatch, 0, 1, TweenOptions().OnComplete(CountCompletion()));
  GameObject* doomed = world.CreateObject("doomed");
  TweenId move = tween::Move(*doomed, {1, 1, 1}, 1, TweenOptions().OnComplete(CountCompletion()));
  Frames(1);
  // Only the component goes here while its object lives on, so the fade must follow the component;
  // the second tween loses its whole object.
  world.DestroyComponent(swatch);
  world.Destroy(doomed);
  Frames(6);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(tween::IsRunning(fade));
  EXPECT_FALSE(tween::IsRunning(move));
}

TEST_F(TweenTest, EachTargetKindReachesItsEndValue) {
  auto* swatch = object->AddComponent<anim_test::Swatch>();
  auto* group = object->AddComponent<anim_test::Group>();
  auto* rect = object->AddComponent<anim_test::Rect>();
  rect->anchored = {3, 7};
  auto* camera = world.CreateObject("camera")->AddComponent<Camera>();
  GameObject* child = world.CreateObject("child", object);
  object->SetLocalPosition({1, 0, 0});
  object->SetLocalScale({2, 2, 2});

  tween::ToColor(*swatch, {0, 0, 1, 0.5f}, 1);
  tween::Fade(*group, 0.25f, 1);
  tween::AnchoredX(*rect, -5, 1);
  tween::Background(*camera, {1, 1, 1, 1}, 1);
  tween::ScaleTo(*object, {4, 4, 4}, 1);
  // The parent's scale changes during this tween, so the local position has to be worked out
  // against the current parent. At the end, world (0, 6, 0) under a parent at x = 1 with scale 4
  // is local (-0.25, 1.5, 0).
  tween::Move(*child, {0, 6, 0}, 1);
  Frames(1);
  // Started one frame into the x tween, so both run together for a while; a tween writing back the
  // whole vector would disturb the other axis.
  tween::AnchoredY(*rect, 9, 1);  // a second tween on the other axis
  Frames(8);
  EXPECT_EQ(swatch->color, (Color{0, 0, 1, 0.5f}));
  EXPECT_EQ(group->alpha, 0.25f);
  EXPECT_EQ(rect->anchored, (Vec2{-5, 9})) << "x and y tweens leave each other's axis alone";
  EXPECT_EQ(camera->background, (Color{1, 1, 1, 1}));
  EXPECT_EQ(object->localScale(), (Vec3{4, 4, 4}));
  EXPECT_EQ(child->position(), (Vec3{0, 6, 0})) << "world position under a scaled, moved parent";
}

TEST_F(TweenTest, PathMovesAtAnEvenSpeedAndLoopsBackAndForth) {
  // From the origin through (3,0,0) and (3,4,0): 7 units in 7 s.
  tween::MovePath(*object, {{3, 0, 0}, {3, 4, 0}}, 7,
                  TweenOptions().WithEase(Ease::Linear).Loop(2, true).OnComplete(CountCompletion()));
  struct Point {
    int frames;
    Vec3 at;
  };
  // Frames are counted from the previous point, so the checks fall at 1, 3, 5, 7, 9 and 14 s. The
  // duration covers one pass: 7 s is the far end, 9 s is 2 units back, and 14 s ends the second
  // pass.
  for (Point p : {Point{1, {1, 0, 0}}, Point{2, {3, 0, 0}}, Point{2, {3, 2, 0}}, Point{2, {3, 4, 0}},
                  Point{2, {3, 2, 0}}, Point{5, {0, 0, 0}}}) {
    Frames(p.frames, 1.0);
    Vec3 now = object->position();
    EXPECT_LT(Distance(now, p.at), 1e-5f) << "frame " << world.time().frameCount << ": " << now.x << "," << now.y;
  }
  EXPECT_EQ(object->position(), (Vec3{0, 0, 0})) << "the second loop ran back exactly to the start";
  // The callback belongs to the whole tween, so turning round at 7 s does not count.
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, PathMoverFromSceneDataRunsFromItsFirstFrame) {
  test::MemoryData data;
  data.Install(world);
  data.Scene("Good", R"([{"name": "node", "position": [0, 0, 0], "components": [
    {"type": "PathMover", "points": [[0, 4, 0]], "duration": 1, "ease": "linear"}]}])");
  data.Scene("Bad", R"([{"name": "node", "components": [{"type": "PathMover", "ease": "bouncy"}]}])");
  {
    LogLines log;
    EXPECT_FALSE(world.LoadSceneNow("Bad"));
    EXPECT_EQ(log.errors.size(), 1u);
  }
  ASSERT_TRUE(world.LoadSceneNow("Good"));
  GameObject* node = world.FindByName("node");
  Frames(1);  // started by the first-frame hook, stepped by the tweens later that frame
  EXPECT_FLOAT_EQ(node->position().y, 1);
  // Now 1.25 s in, the node has reached y = 4 and spent 0.25 s on the way back, which leaves it at
  // 3.
  Frames(4);
  EXPECT_FLOAT_EQ(node->position().y, 3) << "back and forth by default";
  EXPECT_TRUE(node->GetComponent<PathMover>()->IsMoving()) << "endless by default";
}

TEST_F(TweenTest, RefusedTweensLogOneErrorAndChangeNothing) {
  struct Case {
    double duration;
    TweenOptions options;
  };
  // Negative duration, negative delay and zero loops are each refused. A zero duration alone is
  // accepted, as tested above, but here it is combined with Loop(-1, true).
  const Case cases[] = {{-1, {}}, {1, TweenOptions().Delay(-0.5)}, {1, TweenOptions().Loop(0, false)},
                        {0, TweenOptions().Loop(-1, true)}};
  for (const Case& c : cases) {
    LogLines log;
    TweenId id = tween::MoveLocal(*object, {5, 0, 0}, c.duration, c.options);
    // The frame runs before the checks, so a refused tween that had been stored after all would
    // move the object or log again.
    Frames(1);
    EXPECT_FALSE(id);
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_FLOAT_EQ(X(), 0);
  }
  LogLines log;
  EXPECT_FALSE(tween::MovePath(*object, {}, 1));
  EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace
}  // namespace eng
