#include <algorithm>
#include <cmath>

#include "platform/audio/synth.h"
#include "platform/audio/synth_tools.h"
#include "platform/log.h"

namespace eng {

std::vector<float> SynthesizeKalimba(double freqHz, double seconds, int sampleRate) {
  if (!synth::CheckLength("a tine note", seconds, sampleRate)) return {};
  if (!std::isfinite(freqHz) || freqHz <= 0 || freqHz >= 0.45 * sampleRate) {
    LogError("synth: refused a tine note at " + std::to_string(freqHz) + " Hz");
    return {};
  }
  // Low tines ring longer than high ones.
  const double ring = std::clamp(1.4 * std::pow(220.0 / freqHz, 0.4), 0.6, 2.5);
  // The bending modes of a clamped tine sit far from the harmonics; they give the metallic pluck.
  const synth::Partial partials[] = {
      {freqHz, 1.0, ring}, {2.0 * freqHz, 0.08, ring * 0.4}, {6.27 * freqHz, 0.20, 0.07}, {17.55 * freqHz, 0.06, 0.02}};
  auto out = synth::SumOfPartials(partials, seconds, sampleRate);
  synth::ShapeEnds(out, sampleRate, 0.003, std::min(0.03, seconds / 4));
  return synth::Normalized(out, 0.5);
}

}  // namespace eng
