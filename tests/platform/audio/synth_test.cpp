#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <span>
#include <vector>

#include "platform/audio/pitch_estimate.h"
#include "platform/audio/synth.h"
#include "support/log_capture.h"

namespace eng {
namespace {

double Cents(double measured, double wanted) { return 1200 * std::log2(measured / wanted); }

TEST(SynthTest, NoteFrequenciesFollowEqualTemperamentFromA440) {
  struct Case {
    int midi;
    double hz;
  };
  for (const Case& c : std::vector<Case>{{69, 440.0}, {81, 880.0}, {57, 220.0}, {60, 261.6256}, {36, 65.40639}, {72, 523.2511}}) {
    EXPECT_NEAR(NoteFrequency(c.midi), c.hz, 1e-4) << c.midi;
  }
}

TEST(SynthTest, TineNotesFromC2ToC5AreInTune) {
  // C2, D2#, F2#, A2, C3#, E3, G3#, A4, B4, C5, and a note's first moments, attack included.
  for (int midi : {36, 39, 42, 45, 49, 52, 56, 69, 71, 72}) {
    SCOPED_TRACE(midi);
    const auto note = SynthesizeKalimba(NoteFrequency(midi), 1.5);
    ASSERT_EQ(note.size(), 72000u);
    EXPECT_LT(std::fabs(Cents(EstimatePitchHz(note, 48000), NoteFrequency(midi))), 5.0);
    const std::span<const float> later(note.begin() + 24000, note.end());
    EXPECT_LT(std::fabs(Cents(EstimatePitchHz(later, 48000), NoteFrequency(midi))), 5.0);
  }
}

TEST(SynthTest, PitchEstimateFindsNothingInSilenceOrTooFewSamples) {
  EXPECT_EQ(EstimatePitchHz(std::vector<float>(48000, 0.0f), 48000), 0.0);
  EXPECT_EQ(EstimatePitchHz(std::vector<float>(50, 0.3f), 48000), 0.0);
  EXPECT_EQ(EstimatePitchHz(SynthesizeKalimba(440, 1), 0), 0.0);
}

TEST(SynthTest, EverySoundIsBoundedDeterministicAndEndsWithoutAClick) {
  struct Case {
    const char* name;
    std::function<std::vector<float>()> make;
    bool endsSilent;
  };
  const std::vector<Case> cases{
      {"low tine", [] { return SynthesizeKalimba(NoteFrequency(36), 2.5); }, true},
      {"high tine", [] { return SynthesizeKalimba(NoteFrequency(72), 1.0); }, true},
      {"click", [] { return SynthesizeClick(); }, true},
      {"chime", [] { return SynthesizeSoftChime(); }, true},
      {"whoosh", [] { return SynthesizeWhoosh(); }, true},
      {"pad", [] { return SynthesizeAmbientLoop({}, 4.0); }, false},
      {"pad with bells", [] { return SynthesizeAmbientLoop({9, 40, 6, 0.8f}, 6.0); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto samples = c.make();
    ASSERT_FALSE(samples.empty());
    float peak = 0;
    for (float s : samples) {
      ASSERT_TRUE(std::isfinite(s));
      peak = std::max(peak, std::fabs(s));
    }
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.1f);
    EXPECT_EQ(samples, c.make());
    if (c.endsSilent) {
      EXPECT_LT(std::fabs(samples.back()), 1e-3f);
    }
  }
}

TEST(SynthTest, AmbientLoopsRunFromTheirEndIntoTheirStartSmoothly) {
  for (AmbientLoopParams params : {AmbientLoopParams{1, 45, 0, 0.5f}, AmbientLoopParams{2, 38, 4, 0.5f},
                                   AmbientLoopParams{3, 50, 7, 0.9f}}) {
    for (double seconds : {8.0, 5.3}) {
      SCOPED_TRACE("seed " + std::to_string(params.seed) + ", " + std::to_string(seconds) + " s");
      const auto loop = SynthesizeAmbientLoop(params, seconds);
      ASSERT_EQ(loop.size(), static_cast<std::size_t>(std::llround(seconds * 48000)));
      const std::size_t n = loop.size();
      // The step across the seam continues the steps either side of it, as it would anywhere
      // inside a smooth signal; a jump in any partial's phase would stand out against them.
      float largestStep = 0;
      for (std::size_t i = 1; i < 4800; ++i) {
        largestStep = std::max({largestStep, std::fabs(loop[i] - loop[i - 1]), std::fabs(loop[n - i] - loop[n - i - 1])});
      }
      const float before = loop[n - 1] - loop[n - 2];
      const float across = loop[0] - loop[n - 1];
      const float after = loop[1] - loop[0];
      EXPECT_LT(std::fabs(across - (before + after) / 2), 0.05f * largestStep);
    }
  }
}

TEST(SynthTest, UnusableArgumentsGiveNoSamplesAndOneError) {
  struct Case {
    const char* why;
    std::function<std::vector<float>()> make;
  };
  const std::vector<Case> cases{
      {"no pitch", [] { return SynthesizeKalimba(0, 1); }},
      {"pitch above the band", [] { return SynthesizeKalimba(30000, 1); }},
      {"no length", [] { return SynthesizeKalimba(440, 0); }},
      {"length not a number", [] { return SynthesizeKalimba(440, std::nan("")); }},
      {"no rate", [] { return SynthesizeClick(0); }},
      {"loop too long to hold", [] { return SynthesizeAmbientLoop({}, 3600); }},
      {"loop root out of range", [] { return SynthesizeAmbientLoop({1, 200, 0, 0.5f}, 4); }},
      {"loop peak out of range", [] { return SynthesizeAmbientLoop({1, 45, 0, 1.5f}, 4); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    test::ErrorCapture errors;
    EXPECT_TRUE(c.make().empty());
    EXPECT_EQ(errors.lines.size(), 1u);
  }
}

}  // namespace
}  // namespace eng
