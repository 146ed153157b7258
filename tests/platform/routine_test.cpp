/*
 * Checks when coroutine routines and timed calls by name run, frame by frame. Timeline writes
 * entries such as "tick@2" into a list, so a single comparison covers both order and frame. The
 * tests step the world themselves at 1/60 s a frame, which makes the frame of an event exact.
 */
#include <gtest/gtest.h>

#include "platform/component_type.h"
#include "platform/world.h"
#include "support/log_capture.h"

namespace eng {
namespace {

// Records the frame at which each routine step and timed call happens.
class Timeline : public Component {
 public:
  std::vector<std::string> events;
  bool flag = false;

  std::string At(const std::string& what) const { return what + "@" + std::to_string(world().time().frameCount); }

  Routine WaitZero() {
    events.push_back(At("start"));
    co_await Wait(0);
    events.push_back(At("resumed"));
  }
  Routine WaitSeconds(double s) {
    co_await Wait(s);
    events.push_back(At("waited"));
  }
  Routine WaitFlag() {
    // The lambda holds this and not a copy of flag, so a change made after the start is seen at
    // the next poll.
    co_await Until([this] { return flag; });
    events.push_back(At("flag"));
  }
  Routine Forever() {
    for (;;) {
      co_await NextFrame();
      events.push_back(At("tick"));
    }
  }
  void Tick() { events.push_back(At("call")); }
};

}  // namespace
}  // namespace eng

// Timed calls find their method by the name registered here. Forever is left out, which the last
// test relies on.
RS_REGISTER_COMPONENT(eng::Timeline, "Timeline") { t.Method("Tick", &eng::Timeline::Tick); }

namespace eng {
namespace {

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override { owner = world.CreateObject("owner")->AddComponent<Timeline>(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.RunFrame(1.0 / 60);
  }
  World world;
  Timeline* owner = nullptr;
};

TEST_F(RoutineTest, WaitZeroResumesNextFrameNeverTheSame) {
  Frames(1);
  owner->StartRoutine(owner->WaitZero());
  EXPECT_EQ(owner->events, (std::vector<std::string>{"start@1"})) << "runs at once up to its first wait";
  Frames(1);
  EXPECT_EQ(owner->events, (std::vector<std::string>{"start@1", "resumed@2"}));
}

TEST_F(RoutineTest, WaitSecondsResumesAtTheFirstFrameThatReachesTheDuration) {
  struct Case {
    double seconds;
    long long frame;
  };
  // At 60 frames a second 0.01 s is 0.6 frames and rounds up to 1; 1.01 s is 60.6 and gives 61.
  // The 1.0 case sits right on frame 60, so rounding in the clock must not push it to 61.
  for (Case c : {Case{1.0, 60}, Case{0.5, 30}, Case{0.01, 1}, Case{1.01, 61}}) {
    World w;
    auto* t = w.CreateObject("o")->AddComponent<Timeline>();
    t->StartRoutine(t->WaitSeconds(c.seconds));
    for (int i = 0; i < 70; ++i) w.RunFrame(1.0 / 60);
    EXPECT_EQ(t->events, (std::vector<std::string>{"waited@" + std::to_string(c.frame)})) << c.seconds;
  }
}

TEST_F(RoutineTest, UntilPollsFromTheNextFrame) {
  // The condition already holds before the start, yet nothing is recorded until a frame has run.
  owner->flag = true;
  owner->StartRoutine(owner->WaitFlag());
  EXPECT_TRUE(owner->events.empty());
  Frames(1);
  EXPECT_EQ(owner->events, (std::vector<std::string>{"flag@1"}));
}

TEST_F(RoutineTest, RoutinesEndWithOwnerAndOnDeactivationTimedCallsOnlyWithOwner) {
  owner->StartRoutine(owner->Forever());
  owner->InvokeRepeating("Tick", 0, 1.0 / 60);
  Frames(2);
  EXPECT_EQ(owner->events, (std::vector<std::string>{"tick@1", "call@1", "tick@2", "call@2"}));
  owner->events.clear();

  owner->object().SetActive(false);
  Frames(2);
  EXPECT_EQ(owner->events, (std::vector<std::string>{"call@3", "call@4"})) << "deactivation ends routines only";
  owner->object().SetActive(true);
  owner->events.clear();

  // owner must not be used once the destroy takes effect, but the handle can still be tested and
  // reads false by then. The new routine and the repeating call from the start of the test both
  // have to leave the scheduler, hence a pending count of 0.
  Handle<Timeline> ref(owner);
  owner->StartRoutine(owner->Forever());
  world.Destroy(&owner->object());
  Frames(1);
  EXPECT_FALSE(ref);
  Frames(2);
  EXPECT_EQ(world.scheduler().PendingCount(), 0u);
}

TEST_F(RoutineTest, TimedCallsKeepStartOrderAndCancel) {
  // These two are due at frames 3 and 6. Cancelling after frame 3 drops the second, and the ten
  // extra frames run well past it.
  owner->Invoke("Tick", 0.05);
  owner->Invoke("Tick", 0.1);
  EXPECT_TRUE(owner->IsInvoking("Tick"));
  Frames(3);
  EXPECT_EQ(owner->events, (std::vector<std::string>{"call@3"}));
  owner->CancelInvoke("Tick");
  Frames(10);
  EXPECT_EQ(owner->events, (std::vector<std::string>{"call@3"}));
  EXPECT_FALSE(owner->IsInvoking("Tick"));
}

TEST_F(RoutineTest, StopRoutineEndsOnlyThatRoutine) {
  uint64_t forever = owner->StartRoutine(owner->Forever());
  // Due at frame 2, after the other routine is stopped, so it shows that the stop did not reach
  // this one.
  owner->StartRoutine(owner->WaitSeconds(2.0 / 60));
  Frames(1);
  owner->StopRoutine(forever);
  Frames(2);
  EXPECT_EQ(owner->events, (std::vector<std::string>{"tick@1", "waited@2"}));
}

// Data and messages can name only methods a class registers; anything else is refused with one
// line and never runs.
TEST_F(RoutineTest, TimedCallsByAnUnregisteredNameAreRefusedWithOneLine) {
  test::LogLines log;
  owner->Invoke("Forever", 0);
  owner->InvokeRepeating("NoSuchMethod", 0, 0.1);
  EXPECT_FALSE(owner->IsInvoking("Forever"));
  EXPECT_EQ(world.scheduler().PendingCount(), 0u);
  ASSERT_EQ(log.errors.size(), 2u);
  EXPECT_NE(log.errors[0].find("no method Forever"), std::string::npos) << log.errors[0];
  Frames(3);
  EXPECT_TRUE(owner->events.empty());
}

}  // namespace
}  // namespace eng
