#include <array>
#include <cmath>
#include <numbers>

#include "platform/audio/synth.h"
#include "platform/audio/synth_tools.h"
#include "platform/log.h"

namespace eng {
namespace {

// The loop and its sine table are held whole in memory.
constexpr double kLongestLoopSeconds = 60;

// Open, unresolved voicings (semitones above the root) that sit well under a melody.
constexpr std::array<std::array<int, 4>, 4> kVoicings{{
    {0, 7, 11, 16},  // major seventh, spread
    {0, 7, 14, 16},  // added ninth
    {0, 5, 10, 14},  // stacked fourths
    {0, 7, 12, 14},  // suspended second
}};

// Sine over one loop length: entry j = sin(2 pi j / N). Indexing it with (k * i) mod N gives a
// partial of exactly k cycles per loop, so the end of the loop runs straight into its start.
std::vector<double> LoopSineTable(std::int64_t loopFrames) {
  std::vector<double> table(static_cast<std::size_t>(loopFrames));
  for (std::int64_t j = 0; j < loopFrames; ++j) {
    table[j] = std::sin(2 * std::numbers::pi * static_cast<double>(j) / static_cast<double>(loopFrames));
  }
  return table;
}

void AddPadTone(std::vector<double>& out, const std::vector<double>& sine, double freqHz, int sampleRate,
                double amplitude, synth::Noise& noise) {
  const auto n = static_cast<std::int64_t>(out.size());
  // Whole cycles per loop; the pitch moves by at most half a cycle per loop (a few cents).
  const auto cycles = std::max<std::int64_t>(1, std::llround(freqHz * static_cast<double>(n) / sampleRate));
  const std::int64_t swellCycles = 1 + static_cast<std::int64_t>(noise.Next() % 3);
  const auto swellPhase = static_cast<std::int64_t>(noise.Next() % static_cast<std::uint32_t>(n));
  constexpr std::array<double, 3> kHarmonics{1.0, 0.3, 0.1};
  for (std::size_t h = 0; h < kHarmonics.size(); ++h) {
    const std::int64_t k = cycles * static_cast<std::int64_t>(h + 1);
    if (static_cast<double>(k) * sampleRate / static_cast<double>(n) >= 0.45 * sampleRate) break;
    // Scattered phases keep the partials from lining up into one peak.
    const auto phase = static_cast<std::int64_t>(noise.Next() % static_cast<std::uint32_t>(n));
    const auto twinPhase = static_cast<std::int64_t>(noise.Next() % static_cast<std::uint32_t>(n));
    for (std::int64_t i = 0; i < n; ++i) {
      const double swell = 1.0 + 0.35 * sine[(swellCycles * i + swellPhase) % n];
      // Two copies one cycle per loop apart beat slowly, like a gentle chorus.
      const double tone = sine[(k * i + phase) % n] + sine[((k + 1) * i + twinPhase) % n];
      out[i] += amplitude * kHarmonics[h] * swell * tone;
    }
  }
}

void AddBells(std::vector<double>& out, const AmbientLoopParams& params, const std::array<int, 4>& voicing,
              int sampleRate, synth::Noise& noise) {
  const auto n = static_cast<std::int64_t>(out.size());
  const double ring = std::min(3.0, static_cast<double>(n) / sampleRate);
  for (int b = 0; b < params.bellsPerLoop; ++b) {
    const int midi = params.rootMidi + 24 + voicing[noise.Next() % voicing.size()];
    const auto bell = SynthesizeKalimba(NoteFrequency(midi), ring, sampleRate);
    const std::int64_t at = n * b / params.bellsPerLoop;
    // A tail that runs past the end wraps to the start.
    for (std::size_t i = 0; i < bell.size(); ++i) out[(at + static_cast<std::int64_t>(i)) % n] += 0.3 * bell[i];
  }
}

}  // namespace

std::vector<float> SynthesizeAmbientLoop(const AmbientLoopParams& params, double seconds, int sampleRate) {
  if (!synth::CheckLength("an ambient loop", seconds, sampleRate)) return {};
  if (seconds > kLongestLoopSeconds) {
    LogError("synth: refused an ambient loop longer than " + std::to_string(kLongestLoopSeconds) + " s");
    return {};
  }
  if (params.rootMidi < 12 || params.rootMidi > 96 || params.bellsPerLoop < 0 || params.bellsPerLoop > 64 ||
      !(params.peak > 0 && params.peak <= 1)) {
    LogError("synth: refused ambient loop settings (root 12..96, 0..64 bells, peak in (0, 1])");
    return {};
  }
  synth::Noise noise(params.seed);
  const auto& voicing = kVoicings[noise.Next() % kVoicings.size()];
  const auto loopFrames = std::llround(seconds * sampleRate);
  std::vector<double> out(static_cast<std::size_t>(loopFrames), 0.0);
  const auto sine = LoopSineTable(loopFrames);
  for (std::size_t t = 0; t < voicing.size(); ++t) {
    AddPadTone(out, sine, NoteFrequency(params.rootMidi + voicing[t]), sampleRate, 1.0 / (1.0 + 0.3 * static_cast<double>(t)), noise);
  }
  AddBells(out, params, voicing, sampleRate, noise);
  return synth::Normalized(out, params.peak);
}

}  // namespace eng
