/*
 * Renders a mixer without a device and checks both the length of the result and the note onsets
 * found in its audio. Starts are queued before rendering, the mixer's reported onsets are taken
 * after it, and the energy detector's findings are compared with them in time order. Sharp plucks
 * must match to the sample, while synthesized tines get a small allowance for their attack.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/audio/offline_render.h"
#include "platform/audio/synth.h"
#include "test_clips.h"

namespace eng {
namespace {

// The 0.05 s lead puts game time 0.5 at sample 24000 + 2400 = 26400. Neither length is a multiple
// of its block size (26400 = 103 * 256 + 32, 480 = 68 * 7 + 4), so the last block has to be cut
// short.
TEST(OfflineRenderTest, RendersUpToTheSampleOfAGameTimeInDeviceBlocks) {
  Mixer mixer(48000, 0.05);
  const auto first = RenderUntilGameTime(mixer, 0.5, 256);
  EXPECT_EQ(first.firstSample, 0);
  EXPECT_EQ(first.Frames(), 26400);
  EXPECT_EQ(mixer.StreamPosition(), mixer.SampleForGameTime(0.5));
  const auto next = RenderSeconds(mixer, 0.01, 7);
  EXPECT_EQ(next.firstSample, 26400);
  EXPECT_EQ(next.Frames(), 480);
  EXPECT_EQ(RenderUntilGameTime(mixer, 0.1).Frames(), 0) << "a time already rendered adds nothing";
}

TEST(OfflineRenderTest, EnergyOnsetsMatchTheReportedOnsetsOfOverlappingNotes) {
  Mixer mixer(48000, 0.05);
  // A melody whose notes still ring when the next begins, some of them quieter.
  const std::vector<double> stamps{0.1, 0.35, 0.4217, 0.6, 0.61 + 1.0 / 60, 1.2};
  for (std::size_t i = 0; i < stamps.size(); ++i) {
    const auto clip = audio_test::PluckClip("p" + std::to_string(i), 300.0 + 40.0 * static_cast<double>(i));
    mixer.Start({mixer.NewVoiceId(), clip, i % 2 ? 0.4f : 1.0f, false, stamps[i]});
  }
  // Two seconds cover the last note: it starts at 1.2 + 0.05 s and its clip lasts 0.5 s.
  const auto audio = RenderSeconds(mixer, 2.0);
  const auto reported = mixer.TakeOnsets();
  std::vector<std::int64_t> expected;
  for (const auto& onset : reported) expected.push_back(onset.sample);
  EXPECT_EQ(FindOnsetsByEnergy(audio), expected);
}

TEST(OfflineRenderTest, TineNotesAreFoundWithinTheirAttack) {
  struct Case {
    const char* name;
    std::vector<int> melody;
    double spacing;
  };
  const std::vector<Case> cases{
      {"ringing into each other", {60, 64, 67, 72, 67, 64, 62, 60, 55, 57, 59, 60}, 0.25},
      {"low notes, apart", {36, 40, 43, 48}, 1.0},
  };
  constexpr std::int64_t kAttackFrames = 144;  // 3 ms
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Mixer mixer(48000, 0.05);
    for (std::size_t i = 0; i < c.melody.size(); ++i) {
      const auto clip = MakeClip("n", SynthesizeKalimba(NoteFrequency(c.melody[i]), 2.0));
      mixer.Start({mixer.NewVoiceId(), clip, 0.8f, false, c.spacing * static_cast<double>(i)});
    }
    const auto audio = RenderSeconds(mixer, c.spacing * static_cast<double>(c.melody.size()) + 2.0);
    const auto reported = mixer.TakeOnsets();
    const auto found = FindOnsetsByEnergy(audio);
    // Onsets are paired by index below, so one missed or extra find would shift every later pair;
    // unequal counts therefore end the test here.
    ASSERT_EQ(found.size(), reported.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
      // A find may come late, as a tine needs time to rise, but never before the note's own start.
      EXPECT_GE(found[i], reported[i].sample) << i;
      EXPECT_LE(found[i] - reported[i].sample, kAttackFrames) << i;
    }
  }
}

}  // namespace
}  // namespace eng
