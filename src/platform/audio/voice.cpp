#include "platform/audio/voice.h"

namespace eng {

void Voice::GlideTo(float target, int rampFrames) {
  targetGain = target;
  rampLeft = rampFrames > 0 ? rampFrames : 0;
  if (rampLeft == 0) {
    gain = target;
    gainStep = 0;
  } else {
    gainStep = (target - gain) / static_cast<float>(rampLeft);
  }
}

void Voice::Release(int rampFrames) {
  id = 0;
  GlideTo(0, rampFrames);
}

void Voice::MixInto(float* mono, int frames) {
  const auto& samples = clip->samples;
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
    if (rampLeft > 0) {
      --rampLeft;
      gain = rampLeft == 0 ? targetGain : gain + gainStep;
    }
  }
}

}  // namespace eng
