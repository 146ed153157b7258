/*
 * Builds three short interface sounds from partials and filtered noise. Each function checks its
 * length and rate first and returns an empty vector if they are refused. The signal is then summed
 * in double precision, its ends are shaped, and normalizing comes last, so amplitudes before that
 * step matter only relative to each other.
 */
#include <cmath>
#include <numbers>

#include "platform/audio/synth.h"
#include "platform/audio/synth_tools.h"

namespace eng {
namespace {

constexpr synth::Partial kClick[] = {{1800, 1.0, 0.004}, {3700, 0.4, 0.002}};
// C6 and G6 with a faint bell overtone.
constexpr synth::Partial kChime[] = {{1046.5, 1.0, 0.35}, {1568.0, 0.5, 0.25}, {2.76 * 1046.5, 0.15, 0.08}};

}  // namespace

std::vector<float> SynthesizeClick(int sampleRate) {
  constexpr double kSeconds = 0.03;
  if (!synth::CheckLength("a click", kSeconds, sampleRate)) return {};
  auto out = synth::SumOfPartials(kClick, kSeconds, sampleRate);
  synth::Noise noise(7);
  for (std::size_t i = 0; i < out.size(); ++i) {
    // The noise fades with a 3 ms time constant: at 48000 Hz it falls to 1/e after 144 samples,
    // leaving mostly the partials.
    out[i] += 0.2 * noise.Signed() * std::exp(-static_cast<double>(i) / (0.003 * sampleRate));
  }
  synth::ShapeEnds(out, sampleRate, 0.0005, 0.005);
  return synth::Normalized(out, 0.5);
}

std::vector<float> SynthesizeSoftChime(int sampleRate) {
  constexpr double kSeconds = 0.9;
  if (!synth::CheckLength("a chime", kSeconds, sampleRate)) return {};
  auto out = synth::SumOfPartials(kChime, kSeconds, sampleRate);
  synth::ShapeEnds(out, sampleRate, 0.003, 0.05);
  return synth::Normalized(out, 0.5);
}

std::vector<float> SynthesizeWhoosh(int sampleRate) {
  constexpr double kSeconds = 0.45;
  if (!synth::CheckLength("a whoosh", kSeconds, sampleRate)) return {};
  std::vector<double> out(static_cast<std::size_t>(std::llround(kSeconds * sampleRate)), 0.0);
  // Noise through a band-pass whose centre sweeps up, under a rise-and-fall envelope.
  synth::Noise noise(11);
  double low = 0, band = 0;
  const double damping = 0.7;
  const auto size = static_cast<double>(out.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / size;
    // The sweep is exponential, from 400 Hz towards 2400 Hz, passing about 980 Hz halfway.
    const double centre = 400.0 * std::pow(6.0, t);
    const double tune = 2 * std::sin(std::numbers::pi * centre / sampleRate);
    const double high = noise.Signed() - low - damping * band;
    // The band state is updated before the low state, which uses the new value.
    band += tune * high;
    low += tune * band;
    const double swell = std::sin(std::numbers::pi * t);
    out[i] = band * swell * swell;
  }
  // No fade-in is needed, as the swell is already zero at the first sample.
  synth::ShapeEnds(out, sampleRate, 0.0, 0.01);
  return synth::Normalized(out, 0.45);
}

}  // namespace eng
