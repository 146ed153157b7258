/*
 * Checks how a mixer places, fades, bends and refuses voices by reading single output samples. A
 * test schedules starts, stops and volume changes at game times first, then renders, and indexes
 * the output by stream sample. Constant-level clips make a sample equal to the sum of volume times
 * level of the voices sounding there. Start reports and logged errors are read afterwards as a
 * second view of the same calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/audio/mixer.h"
#include "support/log_capture.h"
#include "test_clips.h"

namespace eng {
namespace {

using audio_test::LevelClip;

// No latency, one channel: stream sample n is game time n / 48000 and output index n.
constexpr double kRate = 48000;
constexpr int kDeclickFrames = 96;  // 2 ms

double At(long long sample) { return static_cast<double>(sample) / kRate; }

// Rendering moves the mixer's stream on, so index 0 of a second call is the sample after the last
// one of the first call.
std::vector<float> Render(Mixer& mixer, int frames) {
  std::vector<float> out(static_cast<std::size_t>(frames));
  mixer.Render(out.data(), frames);
  return out;
}

// Before sample 1000 the sum is 0.5 + 0.125 = 0.625. There the old voice is still near full level
// while 0.25 joins it, and past the fade 0.25 + 0.125 = 0.375 is left. These levels are exact in
// binary, so they can be compared with EXPECT_EQ.
TEST(MixerVoiceTest, RestartingAVoiceReplacesItWhileFreshIdsOverlap) {
  Mixer mixer(48000, 0, 1);
  const VoiceId source = mixer.NewVoiceId();
  mixer.Start({source, LevelClip("a", 0.5f), 1.0f, false, At(100)});
  mixer.Start({mixer.NewVoiceId(), LevelClip("shot", 0.125f), 1.0f, false, At(200)});
  mixer.Start({source, LevelClip("b", 0.25f), 1.0f, false, At(1000)});
  const auto out = Render(mixer, 2000);
  EXPECT_EQ(out[150], 0.5f);
  EXPECT_EQ(out[500], 0.625f) << "a one-shot sounds beside the source";
  EXPECT_GT(out[1000], 0.625f) << "the old voice fades while the new one starts on its sample";
  EXPECT_EQ(out[1000 + kDeclickFrames + 1], 0.375f) << "then only the new clip and the one-shot";
  const auto onsets = mixer.TakeOnsets();
  ASSERT_EQ(onsets.size(), 3u);
  EXPECT_EQ(onsets[2].clipName, "b");
  EXPECT_EQ(onsets[2].sample, 1000);
}

TEST(MixerVoiceTest, StopFadesOutFromItsSampleAndUnknownIdsAreIgnored) {
  Mixer mixer(48000, 0, 1);
  const VoiceId id = mixer.NewVoiceId();
  mixer.Start({id, LevelClip("a", 0.5f), 1.0f, true, At(0)});
  mixer.Stop(id, At(700));
  mixer.Stop(id + 100, At(10));
  const auto out = Render(mixer, 1000);
  EXPECT_EQ(out[699], 0.5f);
  EXPECT_EQ(out[700], 0.5f) << "the fade starts with the stop sample";
  EXPECT_LT(out[750], 0.5f);
  EXPECT_GT(out[750], 0.0f);
  for (int i = 700 + kDeclickFrames; i < 1000; ++i) ASSERT_EQ(out[i], 0.0f) << i;
  // The stream stands at 1000 after the first render, so index 150 of the next one is sample 1150,
  // 50 samples into the restarted voice.
  mixer.Start({id, LevelClip("a", 0.5f), 1.0f, false, At(1100)});
  EXPECT_EQ(Render(mixer, 200)[150], 0.5f) << "a stopped id can start again";
}

TEST(MixerVoiceTest, ALoopWrapsToItsFirstSampleWithoutAGap) {
  std::vector<float> ramp(100);
  // The ramp's values all differ and none is zero, so a skipped, repeated or silent sample at the
  // wrap shows up as a mismatch.
  for (int i = 0; i < 100; ++i) ramp[i] = 0.05f + static_cast<float>(i) / 200.0f;
  const ClipPtr clip = MakeClip("ramp", ramp);
  Mixer mixer(48000, 0, 1);
  mixer.Start({mixer.NewVoiceId(), clip, 1.0f, true, At(10)});
  mixer.Start({mixer.NewVoiceId(), MakeClip("once", ramp), 1.0f, false, At(2000)});
  const auto out = Render(mixer, 3000);
  for (int n = 0; n < 350; ++n) ASSERT_EQ(out[10 + n], clip->samples[n % 100]) << n;
  // At 2100 the one-shot would be at index 100, one past its end, while the loop is at (2100 - 10)
  // % 100 = 90. Hearing the loop's sample alone proves that the one-shot is gone.
  EXPECT_EQ(out[2100], clip->samples[90]) << "a one-shot ends after its last sample";
}

TEST(MixerVoiceTest, VolumesAreClampedAndChangesGlideFromTheirSample) {
  struct Case {
    float requested;
    float level;
  };
  for (const Case& c : std::vector<Case>{{1.7f, 0.5f}, {-0.3f, 0.0f}, {0.5f, 0.25f}, {1.0f, 0.5f}}) {
    SCOPED_TRACE(c.requested);
    Mixer mixer(48000, 0, 1);
    const VoiceId id = mixer.NewVoiceId();
    mixer.Start({id, LevelClip("a", 0.5f), c.requested, false, At(0)});
    // The doubled request is clamped as well: 0.5 becomes 1.0 and glides from 0.25 to 0.5, while
    // 1.7 and -0.3 are already at their limits and stay level.
    mixer.SetVolume(id, 2 * c.requested, At(500));
    const auto out = Render(mixer, 1000);
    EXPECT_EQ(out[10], c.level);
    EXPECT_EQ(out[500], c.level) << "the glide starts after the change's sample";
    EXPECT_EQ(out[500 + kDeclickFrames], 0.5f * std::clamp(2 * c.requested, 0.0f, 1.0f));
  }
}

TEST(MixerVoiceTest, ManyOverlappingVoicesBendTowardsFullScaleWithoutPassingIt) {
  Mixer mixer(48000, 0, 2);
  // Starts lie 10 frames apart and the clips outlast the render, so the raw sum climbs from 0.5 to
  // 6.0 and never falls. That is what lets the loop below demand an output that never drops.
  for (int i = 0; i < 12; ++i) mixer.Start({mixer.NewVoiceId(), LevelClip("a", 0.5f), 1.0f, false, At(i * 10)});
  std::vector<float> out(400 * 2);
  mixer.Render(out.data(), 400);
  float previous = 0;
  for (int f = 0; f < 400; ++f) {
    ASSERT_LE(out[f * 2], 1.0f) << f;
    ASSERT_GE(out[f * 2], previous) << "a louder sum never comes out quieter, frame " << f;
    previous = out[f * 2];
  }
  EXPECT_EQ(out[5 * 2], 0.5f) << "one voice passes untouched";
  EXPECT_GT(out[15 * 2], 0.9f);
  EXPECT_LT(out[15 * 2], 1.0f) << "two voices are bent, not cut";
}

TEST(MixerVoiceTest, BadStartsAreRefusedWithOneErrorAndChangeNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* why;
    VoiceStart start;
  };
  // Each row spoils one field of a start that would otherwise sound from sample 0, so the 100
  // frames rendered below would reveal it.
  const std::vector<Case> cases{
      {"no id", {0, LevelClip("a", 0.5f), 1, false, 0}},
      {"no clip", {1, nullptr, 1, false, 0}},
      {"empty clip", {1, MakeClip("empty", {}), 1, false, 0}},
      {"other rate", {1, MakeClip("cd", std::vector<float>(10, 0.5f), 44100), 1, false, 0}},
      {"volume not a number", {1, LevelClip("a", 0.5f), std::numeric_limits<float>::quiet_NaN(), false, 0}},
      {"time not a number", {1, LevelClip("a", 0.5f), 1, false, nan}},
      {"infinite time", {1, LevelClip("a", 0.5f), 1, false, std::numeric_limits<double>::infinity()}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    test::ErrorCapture errors;
    Mixer mixer(48000, 0, 1);
    EXPECT_FALSE(mixer.Start(c.start));
    EXPECT_EQ(errors.lines.size(), 1u);
    const auto out = Render(mixer, 100);
    EXPECT_EQ(out, std::vector<float>(100, 0.0f));
    EXPECT_TRUE(mixer.TakeOnsets().empty());
  }
}

}  // namespace
}  // namespace eng
