#include <algorithm>
#include <cmath>

#include "platform/audio/synth.h"
#include "platform/audio/synth_tools.h"
#include "platform/log.h"

namespace eng {
namespace {

// A tine rings for 8 time constants, its fundamental 69 dB down at the end. It is damped gently
// over the last one and a half, from 56 dB down, so its end never steps down a mix in which
// another note still rings.
constexpr double kRingOutDecays = 8;
constexpr double kFadeDecays = 1.5;

// The tine's sound before its level is set: its partials and an attack, ended by `release`.
std::vector<double> Tine(double freqHz, double seconds, int sampleRate, double releaseSeconds) {
  const double ring = KalimbaRingSeconds(freqHz);
  // The bending modes of a clamped tine sit far from the harmonics; they give the metallic pluck.
  const synth::Partial partials[] = {
      {freqHz, 1.0, ring}, {2.0 * freqHz, 0.08, ring * 0.4}, {6.27 * freqHz, 0.20, 0.07}, {17.55 * freqHz, 0.06, 0.02}};
  auto out = synth::SumOfPartials(partials, seconds, sampleRate);
  synth::ShapeEnds(out, sampleRate, 0.003, releaseSeconds);
  return out;
}

bool CheckTine(double freqHz, double seconds, int sampleRate, float peak) {
  if (!synth::CheckLength("a tine note", seconds, sampleRate)) return false;
  if (!std::isfinite(freqHz) || freqHz <= 0 || freqHz >= 0.45 * sampleRate) {
    LogError("synth: refused a tine note at " + std::to_string(freqHz) + " Hz");
    return false;
  }
  if (!(peak > 0 && peak <= 1)) {
    LogError("synth: refused a tine note peak of " + std::to_string(peak));
    return false;
  }
  return true;
}

}  // namespace

double KalimbaRingSeconds(double freqHz) {
  // Low tines ring longer than high ones.
  return std::clamp(1.0 * std::pow(220.0 / freqHz, 0.4), 0.45, 1.8);
}

double KalimbaRingOutSeconds(double freqHz) { return kRingOutDecays * KalimbaRingSeconds(freqHz); }

std::vector<float> SynthesizeKalimba(double freqHz, double seconds, int sampleRate, float peak) {
  if (!CheckTine(freqHz, seconds, sampleRate, peak)) return {};
  // A note cut short still must not click.
  return synth::Normalized(Tine(freqHz, seconds, sampleRate, std::min(0.03, seconds / 4)), peak);
}

std::vector<float> SynthesizeRingingKalimba(double freqHz, int sampleRate, float peak) {
  if (!std::isfinite(freqHz) || freqHz <= 0) return SynthesizeKalimba(freqHz, 1, sampleRate, peak);
  const double seconds = KalimbaRingOutSeconds(freqHz);
  if (!CheckTine(freqHz, seconds, sampleRate, peak)) return {};
  return synth::Normalized(Tine(freqHz, seconds, sampleRate, kFadeDecays * KalimbaRingSeconds(freqHz)), peak);
}

}  // namespace eng
