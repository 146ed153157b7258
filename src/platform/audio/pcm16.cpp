/*
 * Converts float samples to 16-bit integers and back, replacing unusable input with silence and
 * remembering that it did.
 */
#include "platform/audio/pcm16.h"

#include <algorithm>
#include <cmath>

namespace eng {

Pcm16::Pcm16(const std::vector<float>& samples) {
  data_.reserve(samples.size());
  for (float s : samples) {
    if (!std::isfinite(s) || std::fabs(s) > 1.0f) {
      allUsable_ = false;
      s = 0;
    }
    // Full scale is lopsided: 1.0 becomes 32768 and is clamped to 32767, while -1.0 fits as
    // -32768.
    const long rounded = std::lround(s * kScale);
    data_.push_back(static_cast<std::int16_t>(std::clamp<long>(rounded, -32768, 32767)));
  }
}

std::vector<float> Pcm16::ToFloats() const {
  std::vector<float> out(data_.size());
  for (std::size_t i = 0; i < data_.size(); ++i) out[i] = (*this)[i];
  return out;
}

}  // namespace eng
