/*
 * Checks the synthesized sounds as plain sample vectors: their pitch, their bounds, their
 * repeatability and their refusal of unusable arguments. Pitch is judged by passing the samples to
 * an estimator and measuring its distance from the wanted frequency in cents. The estimator's own
 * answer for input without a pitch is pinned down too, since the tuning test relies on it.
 */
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

// An octave is 1200 cents and a semitone 100, positive when sharp: 441 Hz against 440 is about
// 3.9. An estimate of 0 gives minus infinity, so a pitch that was not found fails the tuning limit
// instead of passing it.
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
    // Skips the first half second, so the ringing part must be in tune without help from the
    // attack. The span views the note's memory and must not outlive it.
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
  };
  const std::vector<Case> cases{
      {"low tine", [] { return SynthesizeKalimba(NoteFrequency(36), 2.5); }},
      {"high tine", [] { return SynthesizeKalimba(NoteFrequency(72), 1.0); }},
      {"click", [] { return SynthesizeClick(); }},
      {"chime", [] { return SynthesizeSoftChime(); }},
      {"whoosh", [] { return SynthesizeWhoosh(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto samples = c.make();
    ASSERT_FALSE(samples.empty());
    float peak = 0;
    for (float s : samples) {
      // Needed beside the peak: std::max(peak, NaN) keeps the old peak, so a NaN sample would
      // otherwise go unnoticed.
      ASSERT_TRUE(std::isfinite(s));
      peak = std::max(peak, std::fabs(s));
    }
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.1f);
    // Making the sound a second time must give identical samples, so no state may carry over from
    // one call to the next.
    EXPECT_EQ(samples, c.make());
    EXPECT_LT(std::fabs(samples.back()), 1e-3f);
  }
}

TEST(SynthTest, UnusableArgumentsGiveNoSamplesAndOneError) {
  struct Case {
    const char* why;
    std::function<std::vector<float>()> make;
  };
  // 30000 Hz lies above 24000, half the default sample rate, and so cannot be represented.
  const std::vector<Case> cases{
      {"no pitch", [] { return SynthesizeKalimba(0, 1); }},
      {"pitch above the band", [] { return SynthesizeKalimba(30000, 1); }},
      {"no length", [] { return SynthesizeKalimba(440, 0); }},
      {"length not a number", [] { return SynthesizeKalimba(440, std::nan("")); }},
      {"no rate", [] { return SynthesizeClick(0); }},
      {"peak beyond full scale", [] { return SynthesizeKalimba(440, 1, 48000, 1.5f); }},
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
