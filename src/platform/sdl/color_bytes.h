/*
 * Rounds clamped float colour channels to bytes: 0.5 becomes 127.5, then 128.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/math.h"

namespace eng {

struct ColorBytes {
  uint8_t r = 255, g = 255, b = 255, a = 255;
};

inline uint8_t ToByte(float v) {
  // NaN would pass through clamp, and lround has no defined result for it.
  if (!std::isfinite(v)) return 0;
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

inline ColorBytes ToBytes(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

}  // namespace eng
