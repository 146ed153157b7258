/*
 * Adds one voice to a mono buffer, on top of what is already there, either from stored samples or
 * from a pad synthesiser. GlideTo sets up a linear gain ramp and StepGain moves it on by one
 * frame. Both mixing loops take id 0 with no ramp left as the end of the voice.
 */
#include "platform/audio/voice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace eng {

void Voice::GlideTo(float target, int rampFrames) {
  targetGain = target;
  rampLeft = rampFrames > 0 ? rampFrames : 0;
  if (rampLeft == 0) {
    gain = target;
    gainStep = 0;
  } else {
    // Starts from the current gain, so a glide begun during another one does not jump: from 0.2 to
    // 1.0 over 4 frames the step is 0.2.
    gainStep = (target - gain) / static_cast<float>(rampLeft);
  }
}

void Voice::Release(int rampFrames) {
  id = 0;
  const auto release = static_cast<int>(std::lround(clip->ReleaseSeconds() * clip->sampleRate));
  GlideTo(0, std::max(rampFrames, release));
}

void Voice::StepGain() {
  if (rampLeft > 0) {
    --rampLeft;
    // The last step lands on the target itself, so rounding in the repeated additions leaves no
    // remainder.
    gain = rampLeft == 0 ? targetGain : gain + gainStep;
  }
}

void Voice::MixInto(float* mono, int frames) {
  if (pad) {
    MixPad(mono, frames);
  } else {
    MixSamples(mono, frames);
  }
}

void Voice::MixSamples(float* mono, int frames) {
  const Pcm16& samples = clip->samples;
  const std::size_t length = samples.size();
  for (int i = 0; i < frames; ++i) {
    if (id == 0 && rampLeft == 0) {
      finished = true;
      return;
    }
    if (position >= length) {
      if (!loop) {
        finished = true;
        return;
      }
      position = 0;
    }
    mono[i] += samples[position++] * gain;
    StepGain();
  }
}

void Voice::MixPad(float* mono, int frames) {
  constexpr int kBlock = 256;
  std::array<float, kBlock> block{};
  for (int done = 0; done < frames;) {
    // Tested once per block: a release that ends inside a block plays out the rest at zero gain.
    if (id == 0 && rampLeft == 0) {
      finished = true;
      return;
    }
    const int n = std::min(kBlock, frames - done);
    // A layer faded to nothing costs nothing: the pad is a function of its position.
    if (Silent()) {
      pad->Skip(n);
      done += n;
      continue;
    }
    pad->Render(block.data(), n);
    for (int i = 0; i < n; ++i) {
      mono[done + i] += block[static_cast<std::size_t>(i)] * gain;
      StepGain();
    }
    done += n;
  }
}

}  // namespace eng
