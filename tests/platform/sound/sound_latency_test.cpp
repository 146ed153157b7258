#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "platform/audio/clip_bank.h"
#include "platform/audio/sound_timing.h"
#include "platform/audio/synth.h"
#include "platform/component_type.h"
#include "platform/headless/headless_runtime.h"
#include "platform/physics/sphere_collider.h"
#include "platform/sound/audio_source.h"
#include "platform/sound/sound_system.h"

namespace eng {
namespace {

constexpr int kRate = kDefaultSampleRate;

// A ripple: a sphere growing at a fixed speed from the origin.
class Ripple : public Component {
 public:
  float speed = 1.7f;
  void Step() override {
    auto* c = object().GetComponent<SphereCollider>();
    c->radius += speed * static_cast<float>(world().time().deltaTime);
  }
};

// A node that sounds when the ripple reaches it, stamped with the contact's moment.
class Chime : public Component {
 public:
  void OnTriggerEnter(const Contact&) override { object().GetComponent<AudioSource>()->PlayOneShot(); }
};

// Sounds at the frame's own time, as an interface sound does.
class Clicker : public Component {
 public:
  int atFrame = 5;
  void Step() override {
    if (world().time().frameCount == atFrame) object().GetComponent<AudioSource>()->PlayOneShot();
  }
};

struct Case {
  double dt;
  const char* display;
};

// The figure of the scheduled delay: a sound stamped at its frame is heard one device buffer and
// 2 ms later; a contact, found only in the frame after it began, one frame later still, which at
// 60 Hz is within one frame and one buffer of the contact (25 ms). Contacts at moments all over
// their frames keep their exact spacing, to the sample.
TEST(SoundLatency, FrameSoundsLeadByABufferAndMomentsByAFrameMoreKeepingTheirSpacingToTheSample) {
  if (!Clips().FindIfReady("latency-tick")) Clips().Add(MakeClip("latency-tick", SynthesizeKalimba(880, 0.05)));
  for (const Case& c : {Case{1.0 / 60, "60 Hz"}, Case{1.0 / 30, "30 Hz"}, Case{1.0 / 120, "120 Hz"}}) {
    SCOPED_TRACE(c.display);
    HeadlessRuntime::Options options;
    options.dt = c.dt;
    HeadlessRuntime run(options);
    World& world = run.world();
    GameObject* ripple = world.CreateObject("ripple");
    ripple->AddComponent<SphereCollider>()->radius = 0;
    ripple->AddComponent<Ripple>();
    // Nodes at distances that the ripple reaches at odd moments inside many different frames.
    std::vector<double> distances;
    for (int i = 0; i < 12; ++i) distances.push_back(0.5 + 0.37 * i + 0.013 * i * i);
    for (double d : distances) {
      GameObject* node = world.CreateObject("node");
      node->SetPosition({static_cast<float>(d), 0, 0});
      node->AddComponent<SphereCollider>()->radius = 0.01f;
      node->AddComponent<AudioSource>()->SetClip("latency-tick");
      node->AddComponent<Chime>();
    }
    GameObject* button = world.CreateObject("button");
    button->AddComponent<AudioSource>()->SetClip("latency-tick");
    button->AddComponent<Clicker>();
    run.AdvanceSeconds(5);

    const Mixer& mixer = run.mixer();
    const SoundTiming timing = TimingFor(c.dt, 256.0 / kRate);
    EXPECT_DOUBLE_EQ(mixer.LeadSeconds(), timing.leadSeconds);
    const std::vector<Onset>& onsets = run.onsets();
    ASSERT_EQ(onsets.size(), distances.size() + 1);
    // The click: its stamp is its frame's time.
    const Onset& click = onsets.front();
    const double clickDelay = static_cast<double>(click.sample) / kRate - click.stampTime;
    EXPECT_NEAR(clickDelay, 256.0 / kRate + kHandOverAllowanceSeconds, 0.5 / kRate);
    std::vector<const Onset*> contacts;
    for (const Onset& o : onsets) {
      EXPECT_FALSE(o.late);
      if (&o != &click) contacts.push_back(&o);
    }
    for (std::size_t i = 0; i < contacts.size(); ++i) {
      const double delay = static_cast<double>(contacts[i]->sample) / kRate - contacts[i]->stampTime;
      EXPECT_NEAR(delay, c.dt + 256.0 / kRate + kHandOverAllowanceSeconds, 0.5 / kRate) << i;
      if (c.dt == 1.0 / 60) {
        EXPECT_LE(delay, 0.025) << "one frame and one buffer after the contact, " << i;
      }
      for (std::size_t j = 0; j < i; ++j) {
        const double apart = (contacts[i]->stampTime - contacts[j]->stampTime) * kRate;
        EXPECT_NEAR(static_cast<double>(contacts[i]->sample - contacts[j]->sample), apart, 1.0) << i << ", " << j;
      }
    }
    std::cout << "[ scheduled delay at " << c.display << " ] frame sounds " << clickDelay * 1000
              << " ms after their stamp; contacts " << (timing.momentLagSeconds + timing.leadSeconds) * 1000
              << " ms after their moment, at most " << timing.leadSeconds * 1000
              << " ms after the frame that finds them\n";
  }
}

}  // namespace
}  // namespace eng
