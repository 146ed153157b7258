/*
 * Brings a state's elapsed time into its length, by wrapping or clamping, and samples a track's
 * value at such a time.
 */
#include "platform/anim/track_sampling.h"

#include <algorithm>
#include <cmath>

namespace eng {

double StateSampleTime(const AnimState& state, double elapsed) {
  if (state.loop) return std::fmod(elapsed, static_cast<double>(state.length));
  return std::min(elapsed, static_cast<double>(state.length));
}

std::array<float, 4> SampleTrack(const AnimTrack& track, double time) {
  const auto& keys = track.keys;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](double t, const AnimKey& k) { return t < k.time; });
  // The checks above leave a time strictly between the first and last key, so both neighbours
  // exist.
  const AnimKey& a = *(next - 1);
  const AnimKey& b = *next;
  // Active is not blended: the earlier key's value holds until the next key's time.
  if (track.property == AnimProperty::Active) return a.value;
  float f = static_cast<float>((time - a.time) / (b.time - a.time));
  std::array<float, 4> out{};
  for (size_t i = 0; i < out.size(); ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * f;
  return out;
}

}  // namespace eng
