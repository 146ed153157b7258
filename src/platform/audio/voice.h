#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/audio/clip.h"

namespace eng {

using VoiceId = std::uint64_t;

// One playing clip inside the mixer. Gain changes glide over a few milliseconds so that stops,
// restarts and volume steps never click.
struct Voice {
  VoiceId id = 0;  // 0 once released: the voice fades out and no command reaches it any more
  ClipPtr clip;
  std::size_t position = 0;
  bool loop = false;
  float gain = 0;
  float targetGain = 0;
  float gainStep = 0;
  int rampLeft = 0;
  bool finished = false;

  void GlideTo(float target, int rampFrames);
  void Release(int rampFrames);
  // Adds `frames` samples into `mono` and advances; sets `finished` when the voice has ended.
  void MixInto(float* mono, int frames);
};

}  // namespace eng
