#pragma once
#include <cmath>

namespace eng {

// Transparent below the knee, then bends smoothly towards full scale, so a pile of overlapping
// notes saturates instead of cracking at the converter.
inline float SoftClip(float x) {
  constexpr float kKnee = 0.8f;
  float magnitude = std::fabs(x);
  if (magnitude <= kKnee) return x;
  float bent = kKnee + (1.0f - kKnee) * std::tanh((magnitude - kKnee) / (1.0f - kKnee));
  return std::copysign(bent, x);
}

}  // namespace eng
