#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/clip.h"

namespace eng::audio_test {

// A constant level: the first sample is as loud as the rest, so the first non-zero output frame
// is exactly the onset, and levels read back as volume * level.
inline ClipPtr LevelClip(std::string name, float level, int frames = 48000) {
  return MakeClip(std::move(name), std::vector<float>(static_cast<std::size_t>(frames), level));
}

// Starts at full level and decays, like a hard pluck.
inline ClipPtr PluckClip(std::string name, double freqHz, int frames = 24000) {
  std::vector<float> samples(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    samples[i] = static_cast<float>(0.6 * std::cos(2 * 3.141592653589793 * freqHz * i / 48000.0) * std::exp(-i / 4800.0));
  }
  return MakeClip(std::move(name), std::move(samples));
}

// Index of the first frame whose left channel is not zero, or -1.
inline long long FirstSoundingFrame(const std::vector<float>& interleaved, int channels) {
  for (std::size_t i = 0; i < interleaved.size(); i += static_cast<std::size_t>(channels)) {
    if (interleaved[i] != 0.0f) return static_cast<long long>(i) / channels;
  }
  return -1;
}

}  // namespace eng::audio_test
