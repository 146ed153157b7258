#pragma once
#include <memory>
#include <string>
#include <vector>

namespace eng {

constexpr int kDefaultSampleRate = 48000;

// A named mono sample buffer, shared read-only by the bank, the sources and the mixer.
struct AudioClip {
  std::string name;
  int sampleRate = kDefaultSampleRate;
  std::vector<float> samples;

  double LengthSeconds() const {
    return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
  }
};

using ClipPtr = std::shared_ptr<const AudioClip>;

inline ClipPtr MakeClip(std::string name, std::vector<float> samples, int sampleRate = kDefaultSampleRate) {
  return std::make_shared<const AudioClip>(AudioClip{std::move(name), sampleRate, std::move(samples)});
}

// Why a clip cannot be used ("" when it can): no name, no rate, no samples, or a sample that is
// not a finite number in [-1, 1].
std::string ClipProblem(const AudioClip& clip);

}  // namespace eng
