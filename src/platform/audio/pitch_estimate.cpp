#include "platform/audio/pitch_estimate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace eng {
namespace {

// A dip of the normalised difference below this counts as a period.
constexpr double kPeriodThreshold = 0.15;
constexpr double kWindowSeconds = 0.1;

// Best period in samples (fractional), 0 when none: the first clear dip of the cumulative-mean-
// normalised difference, refined by a parabola through the raw difference around it.
double FindPeriod(std::span<const double> x, std::int64_t minLag, std::int64_t maxLag, std::int64_t window) {
  std::vector<double> difference(static_cast<std::size_t>(maxLag + 2), 0.0);
  for (std::int64_t lag = 1; lag <= maxLag + 1; ++lag) {
    double sum = 0;
    for (std::int64_t j = 0; j < window; ++j) {
      const double d = x[j] - x[j + lag];
      sum += d * d;
    }
    difference[lag] = sum;
  }
  // Normalised by the running mean, so that lag 0 and the slow rise near it never win.
  std::vector<double> normalised(difference.size(), 1.0);
  double running = 0;
  for (std::int64_t lag = 1; lag <= maxLag + 1; ++lag) {
    running += difference[lag];
    normalised[lag] = running > 0 ? difference[lag] * static_cast<double>(lag) / running : 1.0;
  }
  std::int64_t best = 0;
  for (std::int64_t lag = minLag; lag <= maxLag; ++lag) {
    if (normalised[lag] < kPeriodThreshold) {
      while (lag + 1 <= maxLag && normalised[lag + 1] < normalised[lag]) ++lag;
      best = lag;
      break;
    }
  }
  if (best == 0) return 0;
  const double before = difference[best - 1];
  const double at = difference[best];
  const double after = difference[best + 1];
  const double curve = before - 2 * at + after;
  return static_cast<double>(best) + (curve > 0 ? 0.5 * (before - after) / curve : 0.0);
}

// Fourth-order Butterworth low-pass (two biquads), run forward.
std::vector<double> LowPass(std::span<const float> in, double cutoffHz, int sampleRate) {
  std::vector<double> out(in.begin(), in.end());
  const double k = std::tan(std::numbers::pi * cutoffHz / sampleRate);
  for (double q : {0.54119610, 1.30656296}) {
    const double norm = 1 / (1 + k / q + k * k);
    const double b0 = k * k * norm, b1 = 2 * b0, b2 = b0;
    const double a1 = 2 * (k * k - 1) * norm, a2 = (1 - k / q + k * k) * norm;
    double z1 = 0, z2 = 0;
    for (double& v : out) {
      const double y = b0 * v + z1;
      z1 = b1 * v - a1 * y + z2;
      z2 = b2 * v - a2 * y;
      v = y;
    }
  }
  return out;
}

}  // namespace

double EstimatePitchHz(std::span<const float> samples, int sampleRate, PitchRange range) {
  if (sampleRate <= 0 || !(range.lowestHz > 0) || !(range.highestHz > range.lowestHz)) return 0;
  const auto size = static_cast<std::int64_t>(samples.size());
  const auto minLag = std::max<std::int64_t>(2, static_cast<std::int64_t>(sampleRate / range.highestHz));
  const auto maxLag = std::min<std::int64_t>(static_cast<std::int64_t>(std::ceil(sampleRate / range.lowestHz)),
                                             size / 2 - 1);
  if (maxLag <= minLag + 1) return 0;
  const auto window = std::min<std::int64_t>(size - maxLag - 1, std::llround(kWindowSeconds * sampleRate));
  const std::vector<double> x(samples.begin(), samples.begin() + window + maxLag + 1);

  const double coarse = FindPeriod(x, minLag, maxLag, window);
  if (coarse <= 0) return 0;

  // Upper partials, harmonic or not, pull the dip a little; a second look at the signal with
  // everything above the fundamental filtered out is accurate to a fraction of a cent.
  const double fundamental = sampleRate / coarse;
  if (1.5 * fundamental >= 0.45 * sampleRate) return fundamental;
  const auto settle = static_cast<std::int64_t>(std::ceil(3 * coarse));
  const auto fineMaxLag = std::min<std::int64_t>(maxLag, static_cast<std::int64_t>(std::ceil(1.5 * coarse)) + 1);
  const auto fineWindow = std::min<std::int64_t>(window, size - settle - fineMaxLag - 1);
  if (fineWindow < 2 * fineMaxLag) return fundamental;
  const std::vector<double> smooth =
      LowPass(samples.first(static_cast<std::size_t>(settle + fineWindow + fineMaxLag + 1)), 1.5 * fundamental,
              sampleRate);
  const double fine = FindPeriod(std::span<const double>(smooth).subspan(settle), minLag, fineMaxLag, fineWindow);
  return fine > 0 ? sampleRate / fine : fundamental;
}

}  // namespace eng
