/*
 * Building blocks for synthesised sounds: sum decaying sines into a buffer of doubles, fade its
 * ends, then scale it to a peak as floats. Normalized belongs last, since fading afterwards could
 * lower the peak it set.
 */
#include "platform/audio/synth_tools.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/log.h"

namespace eng::synth {

// Adds to what `out` already holds. Frequencies outside the usable range add nothing, so high
// modes simply drop out.
void AddDecayingSine(std::vector<double>& out, int sampleRate, double freqHz, double amplitude,
                     double decaySeconds, double phase) {
  if (freqHz <= 0 || freqHz >= 0.45 * sampleRate) return;
  // A rotating phasor instead of sin() per sample: cheaper, and exact enough over seconds.
  const double step = 2 * std::numbers::pi * freqHz / sampleRate;
  // The decay is folded into the rotation, so each step turns and shrinks the phasor at once. A
  // decay of zero or less means a steady tone.
  const double shrink = decaySeconds > 0 ? std::exp(-1.0 / (decaySeconds * sampleRate)) : 1.0;
  const double rotRe = std::cos(step) * shrink;
  const double rotIm = std::sin(step) * shrink;
  double re = amplitude * std::cos(phase);
  double im = amplitude * std::sin(phase);
  for (double& sample : out) {
    sample += im;
    const double nextRe = re * rotRe - im * rotIm;
    im = re * rotIm + im * rotRe;
    re = nextRe;
  }
}

std::vector<double> SumOfPartials(std::span<const Partial> partials, double seconds, int sampleRate) {
  std::vector<double> out(static_cast<std::size_t>(std::llround(seconds * sampleRate)), 0.0);
  for (const Partial& p : partials) AddDecayingSine(out, sampleRate, p.freqHz, p.amplitude, p.decaySeconds);
  return out;
}

// Both fades are cut to the buffer's length, and where they overlap their gains multiply. The
// first and last samples become exactly 0 when their fade has any length.
void ShapeEnds(std::vector<double>& out, int sampleRate, double attackSeconds, double releaseSeconds) {
  const auto size = static_cast<std::ptrdiff_t>(out.size());
  const auto attack = std::min<std::ptrdiff_t>(std::llround(attackSeconds * sampleRate), size);
  const auto release = std::min<std::ptrdiff_t>(std::llround(releaseSeconds * sampleRate), size);
  for (std::ptrdiff_t i = 0; i < attack; ++i) {
    out[i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(attack));
  }
  for (std::ptrdiff_t i = 0; i < release; ++i) {
    out[size - 1 - i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(release));
  }
}

std::vector<float> Normalized(const std::vector<double>& in, double peak) {
  double largest = 0;
  for (double v : in) largest = std::max(largest, std::fabs(v));
  // An all-zero buffer has no peak to scale, so it stays silent instead of dividing by zero.
  const double scale = largest > 0 ? peak / largest : 0.0;
  std::vector<float> out(in.size());
  std::transform(in.begin(), in.end(), out.begin(), [scale](double v) { return static_cast<float>(v * scale); });
  return out;
}

bool CheckLength(std::string_view what, double seconds, int sampleRate) {
  if (sampleRate > 0 && std::isfinite(seconds) && seconds > 0 && seconds <= 600) return true;
  LogError("synth: refused " + std::string(what) + " of " + std::to_string(seconds) + " s at " +
           std::to_string(sampleRate) + " Hz");
  return false;
}

// The state must not be zero, because shifts and xors would then return zero forever.
std::uint32_t Noise::Next() {
  // xorshift32
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

}  // namespace eng::synth
