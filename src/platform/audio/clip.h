#pragma once
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/pad_recipe.h"
#include "platform/audio/pcm16.h"

namespace eng {

constexpr int kDefaultSampleRate = 48000;

// A named sound, shared read-only by the bank, the sources and the mixer: either mono samples,
// or a pad recipe that the mixer synthesises as it plays (no samples, no end).
struct AudioClip {
  AudioClip() = default;
  AudioClip(std::string clipName, int rate, Pcm16 pcm, std::shared_ptr<const PadRecipe> recipe = nullptr)
      : name(std::move(clipName)), sampleRate(rate), samples(std::move(pcm)), pad(std::move(recipe)) {}

  std::string name;
  int sampleRate = kDefaultSampleRate;
  Pcm16 samples;
  std::shared_ptr<const PadRecipe> pad;

  double LengthSeconds() const {
    if (pad) return std::numeric_limits<double>::infinity();
    return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
  }
  // How long a stop or a replacement takes to fade it: a declick for samples, the pad's release.
  double ReleaseSeconds() const { return pad ? pad->releaseSeconds : 0.0; }
};

using ClipPtr = std::shared_ptr<const AudioClip>;

inline ClipPtr MakeClip(std::string name, Pcm16 samples, int sampleRate = kDefaultSampleRate) {
  return std::make_shared<const AudioClip>(AudioClip{std::move(name), sampleRate, std::move(samples), nullptr});
}

inline ClipPtr MakePadClip(std::string name, PadRecipe recipe, int sampleRate = kDefaultSampleRate) {
  return std::make_shared<const AudioClip>(
      AudioClip{std::move(name), sampleRate, {}, std::make_shared<const PadRecipe>(std::move(recipe))});
}

// Why a clip cannot be used ("" when it can): no name, no rate, neither samples nor a playable
// pad, or a sample that was not a finite number in [-1, 1].
std::string ClipProblem(const AudioClip& clip);

}  // namespace eng
