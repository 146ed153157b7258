/*
 * Drives a whole world without a window or sound device and checks what comes out: onsets, pointer
 * hooks, clicks and frame counts. A test builds objects in the runtime's world, lets frames pass
 * or sends pointer input, then reads the results from the runtime or from small recording
 * components. Clips live in a bank reached through a global function, so they are registered by
 * name apart from the runtime.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <future>
#include <vector>

#include "platform/audio/clip_bank.h"
#include "platform/audio/synth.h"
#include "platform/component_type.h"
#include "platform/headless/headless_runtime.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/camera.h"
#include "platform/sound/audio_source.h"
#include "platform/sound/sound_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace eng {
namespace {

// A sphere that grows at a fixed speed and plays a note when anything touches it.
class GrowingBell : public Component {
 public:
  float speed = 2;
  // The collider is used without a null check, so the object must carry one before its first step.
  // The same holds for the audio source in the contact hook.
  void Step() override {
    auto* c = object().GetComponent<SphereCollider>();
    c->radius += speed * static_cast<float>(world().time().deltaTime);
  }
  void OnTriggerEnter(const Contact&) override { object().GetComponent<AudioSource>()->Play(); }
};

// Counts pointer hooks and keeps where the drags went.
class PressCounter : public Component {
 public:
  int presses = 0, releases = 0;
  std::vector<Vec3> drags;
  Vec3 releasedAt;
  void OnPress(const PointerEvent&) override { ++presses; }
  void OnDrag(const PointerEvent& event) override { drags.push_back(event.world); }
  void OnRelease(const PointerEvent& event) override {
    // Each release overwrites the position, so with several releases the last one is kept, unlike
    // the drags, which add up.
    ++releases;
    releasedAt = event.world;
  }
};

void EnsureTestClip() {
  // SetUp runs before each test and the bank may still hold the clip from an earlier one, so it is
  // added only when the name is not found.
  if (!Clips().Find("test-bell")) Clips().Add(MakeClip("test-bell", SynthesizeKalimba(440, 0.2, kDefaultSampleRate)));
}

class HeadlessRuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureTestClip();
    GameObject* cam = runtime.world().CreateObject("Camera");
    cam->AddComponent<Camera>()->orthographicSize = 5;
  }
  // The test framework builds a new fixture for each test, so world time, frame count and onsets
  // start afresh.
  HeadlessRuntime runtime;
};

TEST_F(HeadlessRuntimeTest, SoundFromAContactStartsAtTheContactMomentNotTheFrame) {
  World& w = runtime.world();
  GameObject* bell = w.CreateObject("bell");
  bell->AddComponent<SphereCollider>()->radius = 0.0f;
  bell->AddComponent<AudioSource>()->SetClip("test-bell");
  bell->AddComponent<GrowingBell>();
  GameObject* node = w.CreateObject("node");
  node->SetPosition({1.0f, 0, 0});
  node->AddComponent<SphereCollider>()->radius = 0.11f;

  runtime.AdvanceSeconds(1.0);
  // The bell keeps growing over the node for the rest of the second, yet the lasting overlap must
  // not play the note again.
  ASSERT_EQ(runtime.onsets().size(), 1u);
  const Onset& onset = runtime.onsets()[0];
  // Each step adds speed × dt, so after the step at time t the radius is 2 t; it reaches the
  // node's edge (1 - 0.11) at t = 0.445, inside the 27th frame.
  double expected = 0.89 / 2;
  // The tolerance of 1e-5 s is about half a sample at 48000 Hz, far finer than a frame of 1/60 s.
  EXPECT_NEAR(onset.stampTime, expected, 1e-5);
  EXPECT_GT(std::fmod(onset.stampTime * 60, 1.0), 0.05) << "a frame boundary would mean the moment was lost";
  // A contact is a moment: heard one moment lag after it began, then the lead.
  const Mixer& mixer = runtime.mixer();
  auto sample = static_cast<std::int64_t>(std::llround((expected + mixer.MomentLagSeconds() + mixer.LeadSeconds()) * 48000));
  EXPECT_NEAR(static_cast<double>(onset.sample), static_cast<double>(sample), 1.0);
  EXPECT_FALSE(onset.late);
}

TEST_F(HeadlessRuntimeTest, PressAndReleaseAtAWorldPointReachTheColliderUnderIt) {
  GameObject* target = runtime.world().CreateObject("target");
  target->SetPosition({2, 1, 0});
  target->AddComponent<SphereCollider>()->radius = 0.5f;
  auto* counter = target->AddComponent<PressCounter>();
  runtime.StepFrames(1);

  // The point is about 0.22 from the target's centre, inside its radius of 0.5, so a hit does not
  // depend on aiming at the exact middle.
  runtime.TapAt({2.2f, 1.1f, 0});
  EXPECT_EQ(counter->presses, 1);
  EXPECT_EQ(counter->releases, 1);
  runtime.TapAt({-3, -3, 0});
  EXPECT_EQ(counter->presses, 1) << "a press elsewhere misses it";
  EXPECT_EQ(counter->releases, 1);
}

TEST_F(HeadlessRuntimeTest, DragFromToMovesThePointerInStepsOneFrameEach) {
  GameObject* target = runtime.world().CreateObject("target");
  target->SetPosition({-2, 1, 0});
  target->AddComponent<SphereCollider>()->radius = 0.5f;
  auto* counter = target->AddComponent<PressCounter>();
  runtime.StepFrames(1);

  const long long framesBefore = runtime.world().time().frameCount;
  // Three units in steps of at most 1 make three moves. The path ends 3 units from the centre of a
  // collider with radius 0.5, so the pressed object must go on receiving drags and the release
  // after the pointer has left it.
  runtime.DragFromTo({-2, 1, 0}, {1, 1, 0}, 1);
  EXPECT_EQ(runtime.world().time().frameCount - framesBefore, 5) << "press, three steps, release";
  EXPECT_EQ(counter->presses, 1);
  EXPECT_EQ(counter->releases, 1);
  // Guards the calls to back() below, which are undefined on an empty vector.
  ASSERT_FALSE(counter->drags.empty());
  for (std::size_t i = 1; i < counter->drags.size(); ++i)
    EXPECT_LE(Distance(counter->drags[i - 1], counter->drags[i]), 1 + 1e-4f) << "drag " << i;
  EXPECT_NEAR(counter->drags.back().x, 1, 1e-4);
  EXPECT_NEAR(counter->releasedAt.x, 1, 1e-4);
  EXPECT_NEAR(counter->releasedAt.y, 1, 1e-4);
}

TEST_F(HeadlessRuntimeTest, ClickUiPressesTheElementFoundByPath) {
  World& w = runtime.world();
  GameObject* canvas = w.CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<UiRect>();
  // The parent given here is what makes the path "Canvas/Go" lead to the button.
  GameObject* button = w.CreateObject("Go", canvas);
  auto* rect = button->AddComponent<UiRect>();
  rect->sizeDelta = {200, 80};
  rect->anchoredPosition = {300, -200};
  button->AddComponent<UiImage>();
  int clicks = 0;
  button->AddComponent<UiButton>()->AddListener([&] { ++clicks; });
  runtime.StepFrames(1);

  EXPECT_TRUE(runtime.ClickUi("Canvas/Go"));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(runtime.ClickUi("Canvas/Missing"));
}

// The window never waits for synthesis: a clip still being made starts in the first frame after
// it is ready, while a frame keeps its pace meanwhile.
TEST_F(HeadlessRuntimeTest, WithoutWaitingASoundWhoseClipIsBeingMadeStartsOnceItIsReady) {
  // The promise holds the clip's maker back until the test lets it go, so the clip is certain to
  // be unfinished during the first five frames, however fast the machine is.
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  ASSERT_TRUE(Clips().AddPending("slow-bell", [released] {
    released.wait();
    return AudioClip{"", kDefaultSampleRate, SynthesizeKalimba(220, 0.2, kDefaultSampleRate)};
  }));
  // Must be off before the frames run: a frame that waited for the clip would block the very
  // thread that releases it further down.
  runtime.world().GetSystem<SoundSystem>()->waitForClips = false;
  auto* source = runtime.world().CreateObject("music")->AddComponent<AudioSource>();
  source->SetClip("slow-bell");
  source->loop = true;
  source->Play();
  // A source counts as playing from the call to Play, even while its clip does not exist yet.
  EXPECT_TRUE(source->IsPlaying());
  runtime.StepFrames(5);
  EXPECT_TRUE(runtime.onsets().empty()) << "nothing sounds before the clip exists";
  release.set_value();
  // Releasing the maker only lets synthesis begin. Without this wait the next five frames could
  // pass before the clip is ready, and the onset would be missing.
  Clips().WaitAll();
  runtime.StepFrames(5);
  ASSERT_EQ(runtime.onsets().size(), 1u);
  EXPECT_EQ(runtime.onsets()[0].clipName, "slow-bell");
}

// Half a second at 60 frames per second is 30 frames, counted from a world that has not run yet.
TEST_F(HeadlessRuntimeTest, AdvanceSecondsUsesTheFixedFrameTime) {
  runtime.AdvanceSeconds(0.5);
  EXPECT_EQ(runtime.world().time().frameCount, 30);
  EXPECT_NEAR(runtime.world().time().time, 0.5, 1e-9);
}

}  // namespace
}  // namespace eng
