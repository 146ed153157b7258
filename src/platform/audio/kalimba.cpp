#include <algorithm>
#include <cmath>

#include "platform/audio/synth.h"
#include "platform/audio/synth_tools.h"
#include "platform/log.h"

namespace eng {
namespace {

// A tine is over once its fundamental has fallen this far (-60 dB): 6.9 time constants.
constexpr double kRingOutDecays = 6.9;

}  // namespace

double KalimbaRingSeconds(double freqHz) {
  // Low tines ring longer than high ones.
  return std::clamp(1.0 * std::pow(220.0 / freqHz, 0.4), 0.45, 1.8);
}

double KalimbaRingOutSeconds(double freqHz) { return kRingOutDecays * KalimbaRingSeconds(freqHz); }

std::vector<float> SynthesizeKalimba(double freqHz, double seconds, int sampleRate, float peak) {
  if (!synth::CheckLength("a tine note", seconds, sampleRate)) return {};
  if (!std::isfinite(freqHz) || freqHz <= 0 || freqHz >= 0.45 * sampleRate) {
    LogError("synth: refused a tine note at " + std::to_string(freqHz) + " Hz");
    return {};
  }
  if (!(peak > 0 && peak <= 1)) {
    LogError("synth: refused a tine note peak of " + std::to_string(peak));
    return {};
  }
  const double ring = KalimbaRingSeconds(freqHz);
  // The bending modes of a clamped tine sit far from the harmonics; they give the metallic pluck.
  const synth::Partial partials[] = {
      {freqHz, 1.0, ring}, {2.0 * freqHz, 0.08, ring * 0.4}, {6.27 * freqHz, 0.20, 0.07}, {17.55 * freqHz, 0.06, 0.02}};
  auto out = synth::SumOfPartials(partials, seconds, sampleRate);
  // A note cut short still must not click; one that rings out is long silent by its end.
  synth::ShapeEnds(out, sampleRate, 0.003, std::min(0.03, seconds / 4));
  return synth::Normalized(out, peak);
}

}  // namespace eng
