/*
 * Tests the animator by running a world in fixed steps and comparing state, normalized time and
 * the values written to objects with numbers worked out by hand. Controllers and scenes are JSON
 * text placed in an in-memory file table, which has to happen before an animator or scene asks for
 * them. Small probe components record the frame at which an event or a waiting routine reached
 * them. Most tests share one fixture, while those that loop over cases build a new world for each
 * case, so frame counts and loaded files start afresh.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "anim_test_support.h"
#include "platform/anim/animation_wait.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_system.h"
#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/world.h"
#include "support/memory_data.h"

namespace eng {
namespace {

// Counts the animation events that reach the animator's object.
class EventProbe : public Component {
 public:
  // Each entry carries the frame number, as in "Hit@3", so one comparison checks the order, the
  // number and the timing of the events.
  std::vector<std::string> calls;
  void Hit() { calls.push_back("Hit@" + std::to_string(world().time().frameCount)); }
  void End() { calls.push_back("End@" + std::to_string(world().time().frameCount)); }
};

// Waits in a routine for an animation state, as the screens do.
class Waiter : public Component {
 public:
  // A handle and not a pointer, because one test destroys the animator while the routine is still
  // waiting for it.
  Handle<Animator> animator;
  // -1 means that the wait has not ended yet, as no frame has that number.
  long long resumedAt = -1;
  // Takes the name by value: the routine goes on running after the caller's argument is gone. The
  // handle is followed once, when the routine starts, so the animator must exist then.
  Routine WaitFor(std::string state) {
    co_await AnimationFinished(*animator, std::move(state));
    resumedAt = world().time().frameCount;
  }
};

// Plays its sibling animator's state to its end from its own creation hook, as a hint that
// starts out of sight does.
class EndsOnCreate : public Component {
 public:
  std::string state;
  // Layer 0 at normalized time 1, which is the end of the state. The state's name must already be
  // filled in from the scene data when this hook runs.
  void OnCreate() override { object().GetComponent<Animator>()->Play(state, 0, 1); }
};

}  // namespace
}  // namespace eng

// The names given here are what "call" in a controller's events refers to.
RS_REGISTER_COMPONENT(eng::EventProbe, "AnimEventProbe") {
  t.Method("Hit", &eng::EventProbe::Hit);
  t.Method("End", &eng::EventProbe::End);
}

RS_REGISTER_COMPONENT(eng::EndsOnCreate, "AnimEndsOnCreate") { t.Field("state", &eng::EndsOnCreate::state); }

namespace eng {
namespace {

using anim_test::LogLines;

// A world with the animator system and controllers held in memory.
struct AnimWorld {
  World world;
  test::MemoryData data;

  AnimWorld() {
    world.AddSystem(std::make_unique<AnimatorSystem>());
    data.Install(world);
  }
  // An animator on a new object named "a", playing the controller given as JSON text.
  Animator* Make(const std::string& controllerJson, const std::string& name = "test_ctrl") {
    // The text must be in place before SetController, which makes the entry state current at once:
    // tests read it before any frame has run.
    data.files["animations/" + name + ".json"] = controllerJson;
    auto* animator = world.CreateObject("a")->AddComponent<Animator>();
    animator->SetController({name});
    return animator;
  }
  // The default step of 0.25 s is exact in binary, so sums of frames carry no rounding error, and
  // four frames make one second.
  void Frames(int n, double dt = 0.25) {
    for (int i = 0; i < n; ++i) world.RunFrame(dt);
  }
};

class AnimatorTest : public ::testing::Test, public AnimWorld {};

// One layer, x moves 0 → 10 over the state's length of 1 s.
std::string SlideController(bool loop) {
  return R"({"layers": [{"states": [{"name": "Slide", "length": 1, "loop": )" + std::string(loop ? "true" : "false") +
         R"(, "tracks": [{"property": "position", "keys": [{"time": 0, "value": [0, 0, 0]},
                                                          {"time": 1, "value": [10, 0, 0]}]}]}]}]})";
}

TEST_F(AnimatorTest, NonLoopingStatePassesNormalizedTimeOneAndHoldsItsLastPose) {
  Animator* a = Make(SlideController(false));
  EXPECT_EQ(a->CurrentStateName(0), "Slide") << "the first state is the entry";
  // Two frames are 0.5 s of a 1 s state: halfway, so x is 5. Four more make 1.5 s, where the time
  // runs on but the pose stays at the last key.
  Frames(2);
  EXPECT_FLOAT_EQ(a->NormalizedTime(0), 0.5f);
  EXPECT_FLOAT_EQ(a->object().localPosition().x, 5);
  Frames(4);
  EXPECT_TRUE(a->IsInState("Slide"));
  EXPECT_FLOAT_EQ(a->NormalizedTime(0), 1.5f) << "not clamped";
  EXPECT_FLOAT_EQ(a->object().localPosition().x, 10) << "holds the last pose";
}

TEST_F(AnimatorTest, LoopingStateWrapsItsPoseWhileNormalizedTimeRunsOn) {
  Animator* a = Make(SlideController(true));
  // Five frames are 1.25 s. The pose uses the fraction, 0.25, so x is 2.5, while the normalized
  // time keeps the whole loops.
  Frames(5);
  EXPECT_FLOAT_EQ(a->NormalizedTime(0), 1.25f);
  EXPECT_FLOAT_EQ(a->object().localPosition().x, 2.5f);
  // Eight frames are exactly 2 s. The fraction is 0, so the pose is that of the first key and not
  // the 10 of the last.
  Frames(3);
  EXPECT_FLOAT_EQ(a->object().localPosition().x, 0) << "a whole number of loops is the start pose";
}

TEST_F(AnimatorTest, TransitionsAtTheEndCarryTheRestOfTheFrameAndOnBoolsStartAtZero) {
  Animator* a = Make(R"({"parameters": {"isOut": false},
    "layers": [{"defaultState": "In", "states": [
      {"name": "Idle", "length": 1, "loop": true, "transitions": [{"to": "Out", "when": "isOut", "is": true}]},
      {"name": "In", "length": 0.375, "transitions": [{"to": "Idle", "at": "end"}]},
      {"name": "Out", "length": 2}]}]})");
  EXPECT_EQ(a->CurrentStateName(0), "In") << "defaultState picks the entry";
  Frames(1);
  EXPECT_EQ(a->CurrentStateName(0), "In");
  // In ends at 0.375 s, inside the second frame. The 0.125 s left over goes to Idle, and the third
  // frame adds 0.25, which gives 0.375.
  Frames(2);
  EXPECT_EQ(a->CurrentStateName(0), "Idle");
  EXPECT_FLOAT_EQ(a->NormalizedTime(0), 0.375f) << "0.75 s played: 0.375 in In, the rest in Idle";
  a->SetBool("isOut", true);
  EXPECT_EQ(a->CurrentStateName(0), "Idle") << "bools act on the next update";
  EXPECT_TRUE(a->GetBool("isOut"));
  // The bool is seen at the start of this update, so Out gets the whole frame and nothing of
  // Idle's time: 0.25 s of 2 s is 0.125.
  Frames(1);
  EXPECT_EQ(a->CurrentStateName(0), "Out");
  EXPECT_FLOAT_EQ(a->NormalizedTime(0), 0.125f);
}

// An event belongs to the frame that starts at its time, not to the one that ends there. The
// second frame reaches 0.5 exactly, yet the event fires in the third. The end of the state is the
// exception: that event fires in the fourth frame, which completes the pass. Looping starts a new
// pass in the fifth frame, while a state that does not loop stays silent after its end.
TEST(AnimatorEvents, FireOncePerPass) {
  struct Case {
    bool loop;
    int frames;
    std::vector<std::string> calls;
  };
  // Events at 0, 0.5 and at the very end (1); frames of 0.25 s.
  for (const Case& c : {Case{false, 8, {"Hit@1", "Hit@3", "End@4"}},
                        Case{true, 8, {"Hit@1", "Hit@3", "End@4", "Hit@5", "Hit@7", "End@8"}}}) {
    AnimWorld w;
    // The events are listed out of time order on purpose; they still have to fire by time.
    w.data.files["animations/test_events.json"] = R"({"layers": [{"states": [{"name": "S", "length": 1, "loop": )" +
                                             std::string(c.loop ? "true" : "false") + R"(,
      "events": [{"time": 1, "call": "End"}, {"time": 0.5, "call": "Hit"}, {"time": 0, "call": "Hit"}]}]}]})";
    GameObject* o = w.world.CreateObject("o");
    auto* probe = o->AddComponent<EventProbe>();
    o->AddComponent<Animator>()->SetController({"test_events"});
    w.Frames(c.frames);
    EXPECT_EQ(probe->calls, c.calls) << (c.loop ? "looping" : "once");
  }
}

TEST_F(AnimatorTest, FrozenStateServesAsATableOfPosesSampledByPlay) {
  // The pose state sits on layer 1 of a child path; Play with layer -1 must find it there.
  GameObject* cell = world.CreateObject("Cell");
  GameObject* image = world.CreateObject("Image", cell);
  data.files["animations/test_pose.json"] = R"({"layers": [
    {"states": [{"name": "Idle", "length": 1}]},
    {"states": [{"name": "scroll", "length": 1, "tracks": [
      {"path": "Image", "property": "position", "keys": [{"time": 0, "value": [0, 0, 0]},
        {"time": 0.5, "value": [10, 0, 0]}, {"time": 1, "value": [10, 10, 0]}]},
      {"path": "Image", "property": "active", "keys": [{"time": 0, "value": false}, {"time": 0.5, "value": true}]}]}]}]})";
  auto* a = cell->AddComponent<Animator>();
  a->SetController({"test_pose"});
  // At speed 0 frames no longer move the time, so the pose depends only on what Play was given.
  a->SetSpeed(0);
  struct Pose {
    float at;
    Vec3 position;
    bool active;
  };
  // The times jump back and forth, so a pose that depended on the one before would show. At 0.75
  // the position is halfway between the last two keys, (10, 5). The active track does not blend:
  // at 0.25 it still holds the false of its first key.
  for (Pose p : {Pose{0.75f, {10, 5, 0}, true}, Pose{0, {0, 0, 0}, false}, Pose{0.25f, {5, 0, 0}, false},
                 Pose{0.5f, {10, 0, 0}, true}, Pose{1, {10, 10, 0}, true}}) {
    // The animator sits on the cell and not on the image, so it goes on working after a pose has
    // switched the image off.
    a->Play("scroll", -1, p.at);
    EXPECT_EQ(image->localPosition(), p.position) << "applied at once, at " << p.at;
    EXPECT_EQ(image->activeSelf(), p.active) << p.at;
    Frames(3);
    EXPECT_EQ(a->CurrentStateName(1), "scroll");
    EXPECT_FLOAT_EQ(a->NormalizedTime(1), p.at) << "speed 0 holds the sampled time";
    EXPECT_EQ(image->localPosition(), p.position);
  }
}

TEST_F(AnimatorTest, TracksDriveColourAlphaGroupAlphaAndAnchoredTargets) {
  GameObject* o = world.CreateObject("panel");
  auto* swatch = o->AddComponent<anim_test::Swatch>();
  auto* group = o->AddComponent<anim_test::Group>();
  auto* rect = o->AddComponent<anim_test::Rect>();
  data.files["animations/test_looks.json"] = R"({"layers": [
    {"states": [{"name": "In", "length": 1, "tracks": [
      {"property": "color", "keys": [{"time": 0, "value": "#000000"}, {"time": 1, "value": [1, 0.5, 0, 1]}]},
      {"property": "groupAlpha", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]},
      {"property": "anchored", "keys": [{"time": 0, "value": [0, -100]}, {"time": 1, "value": [0, 0]}]}]}]},
    {"states": [{"name": "Fade", "length": 1, "tracks": [
      {"property": "alpha", "keys": [{"time": 0, "value": 0.5}]}]}]}]})";
  o->AddComponent<Animator>()->SetController({"test_looks"});
  Frames(2);
  // After 0.5 s the colour track is halfway from opaque black to (1, 0.5, 0, 1), which gives (0.5,
  // 0.25, 0, 1). The second layer is applied after it and replaces only the alpha, with its single
  // key of 0.5.
  EXPECT_EQ(swatch->color, (Color{0.5f, 0.25f, 0, 0.5f})) << "the later layer's alpha overrides the colour's";
  // "groupAlpha" drives the AlphaTarget component, while "alpha" changes the colour's fourth
  // value, so the two do not meet on this object.
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
  EXPECT_EQ(rect->anchored, (Vec2{0, -50}));
}

TEST_F(AnimatorTest, MissingStateWarnsOnceAndChangesNothing) {
  LogLines log;
  Animator* a = Make(SlideController(false));
  Frames(1);
  a->Play("Nowhere");
  // A second call with other arguments adds no warning, since warnings are counted by state name.
  // IsInState and HasState only ask and add none either.
  a->Play("Nowhere", 0, 0.5f);
  EXPECT_FALSE(a->IsInState("Nowhere"));
  EXPECT_FALSE(a->HasState("Nowhere"));
  EXPECT_EQ(a->CurrentStateName(0), "Slide");
  EXPECT_FLOAT_EQ(a->NormalizedTime(0), 0.25f);
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_NE(log.warnings[0].find("Nowhere"), std::string::npos);
  a->Play("Elsewhere");
  EXPECT_EQ(log.warnings.size(), 2u) << "once per name";
}

TEST(AnimatorController, BadOneLogsOneErrorAndTheAnimatorDoesNothing) {
  struct Case {
    const char* json;
    const char* place;  // named in the error
  };
  // Each case breaks one rule and names the place the error must point to. The third checks the
  // full text: on the second line of its JSON the 0 of "length" is the 26th character, so the
  // error points at the value and not at its key. Key times must rise strictly, which is why two
  // keys at 0.5 are refused.
  const Case cases[] = {
      {R"({"layers": [{"states": [{"name": "S", "length": 1, "colour": 1}]}]})", "layers[0].states[0].colour"},
      {R"({"layers": [{"states": [{"name": "S", "length": 0}]}]})", "layers[0].states[0].length"},
      {"{\"layers\": [{\"states\": [\n {\"name\": \"S\", \"length\": 0}]}]}",
       "animations/test_ctrl.json: layers[0].states[0].length (line 2, column 26): must be above 0"},
      {R"({"layers": [{"states": [{"name": "S", "length": "1"}]}]})", "layers[0].states[0].length"},
      {R"({"layers": [{"states": [{"name": "S", "length": 1, "tracks": [{"property": "scale", "keys": [
          {"time": 0.5, "value": [1, 1, 1]}, {"time": 0.5, "value": [2, 2, 2]}]}]}]}]})",
       "tracks[0].keys[1].time"},
      {R"({"layers": [{"states": [{"name": "S", "length": 1, "tracks": [{"property": "scale", "keys": [
          {"time": 0, "value": [1, 1]}]}]}]}]})",
       "keys[0].value"},
      {R"({"layers": [{"states": [{"name": "S", "length": 1, "tracks": [{"property": "spin", "keys": []}]}]}]})",
       "tracks[0].property"},
      {R"({"layers": [{"states": [{"name": "S", "length": 1, "transitions": [{"to": "T", "at": "end"}]}]}]})",
       "transitions[0].to"},
      {R"({"layers": [{"states": [{"name": "S", "length": 1}, {"name": "T", "length": 1,
          "transitions": [{"to": "S", "when": "isOut"}]}]}]})",
       "transitions[0].when"},
      {R"({"layers": [{"states": [{"name": "S", "length": 1}, {"name": "S", "length": 2}]}]})", "states[1].name"},
      {R"({"layers": []})", "layers"},
      {R"({"layers": [{"states": [ ]})", "line 1"},
  };
  for (const Case& c : cases) {
    AnimWorld w;  // each case reads its file afresh
    LogLines log;
    Animator* a = w.Make(c.json);
    Animator* b = w.world.CreateObject("b")->AddComponent<Animator>();
    // A second animator asks for the same bad file, so the single error below shows that a file is
    // reported once and not once for each user.
    b->SetController({"test_ctrl"});
    // On an animator without a controller, Play must do nothing and stay silent, though a missing
    // state would normally warn.
    a->Play("S");
    w.Frames(1);
    EXPECT_FALSE(a->HasController());
    EXPECT_EQ(a->CurrentStateName(0), "");
    ASSERT_EQ(log.errors.size(), 1u) << c.json;
    EXPECT_NE(log.errors[0].find(c.place), std::string::npos) << log.errors[0];
    EXPECT_TRUE(log.warnings.empty()) << "a bad controller is told once, not again by each call";
  }
}

TEST_F(AnimatorTest, SceneDataNamesTheControllerAndTheSpeed) {
  data.files["animations/test_slide.json"] = SlideController(false);
  data.Scene("S", R"([{"name": "panel", "components": [
    {"type": "Animator", "controller": "test_slide", "speed": 2}]}])");
  ASSERT_TRUE(world.LoadSceneNow("S"));
  Frames(1);
  auto* a = world.FindByName("panel")->GetComponent<Animator>();
  // At speed 2 one frame of 0.25 s plays 0.5 s of the state.
  EXPECT_FLOAT_EQ(a->NormalizedTime(0), 0.5f);
  EXPECT_FLOAT_EQ(a->object().localPosition().x, 5);
}

TEST_F(AnimatorTest, ASiblingBeforeItInTheDataMayPlayItFromItsCreationHook) {
  data.files["animations/test_slide.json"] = SlideController(false);
  // Components are created in the order of the data, so the hook calls Play before the animator's
  // own creation has run.
  data.Scene("S", R"([{"name": "hint", "components": [{"type": "AnimEndsOnCreate", "state": "Slide"},
    {"type": "Animator", "controller": "test_slide"}]}])");
  LogLines log;
  ASSERT_TRUE(world.LoadSceneNow("S"));
  auto* a = world.FindByName("hint")->GetComponent<Animator>();
  // No frame has run since the load, so both the time and the pose come from that early Play.
  EXPECT_FLOAT_EQ(a->NormalizedTime(0), 1);
  EXPECT_FLOAT_EQ(a->object().localPosition().x, 10) << "its own creation must not rewind it";
  EXPECT_TRUE(log.warnings.empty()) << log.warnings.front();
}

TEST_F(AnimatorTest, AnimationFinishedWaitsForNormalizedTimeAboveOneOrAGoneAnimator) {
  Animator* a = Make(SlideController(false));
  auto* waiter = world.CreateObject("w")->AddComponent<Waiter>();
  waiter->animator = a;
  waiter->StartRoutine(waiter->WaitFor("Slide"));
  Frames(4);
  EXPECT_EQ(waiter->resumedAt, -1) << "normalized time 1 is not yet above 1";
  // The fifth frame takes the time to 1.25. The routine sees that one frame later, so it resumes
  // in the sixth.
  Frames(2);
  EXPECT_EQ(waiter->resumedAt, 6) << "the frame after the animator passed 1";

  // Uses a controller file of its own and starts at time 0, so the wait cannot end because its
  // state has been played through.
  Animator* doomed = Make(SlideController(false), "test_other");
  waiter->animator = doomed;
  waiter->StartRoutine(waiter->WaitFor("Slide"));
  // Destroyed only after the routine has started, since WaitFor needs a live animator for its
  // first step.
  world.Destroy(&doomed->object());
  // This is frame 7 and the routine is still waiting; it resumes in frame 8, so code that relies
  // on the wait ending must allow for the extra frame.
  Frames(1);
  EXPECT_EQ(waiter->resumedAt, 6);
  Frames(1);
  EXPECT_EQ(waiter->resumedAt, 8) << "a destroyed animator ends the wait";
}

}  // namespace
}  // namespace eng
