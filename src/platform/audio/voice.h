#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/audio/clip.h"
#include "platform/audio/pad_voice.h"

namespace eng {

using VoiceId = std::uint64_t;

// One playing clip inside the mixer, in a slot the mixer owns. Gain changes glide over a few
// milliseconds so that stops, restarts and volume steps never click; a pad fades over its own
// release instead.
struct Voice {
  VoiceId id = 0;  // 0 once released: the voice fades out and no command reaches it any more
  ClipPtr clip;    // held here while the voice plays; handed back to the main thread when it ends
  PadVoice* pad = nullptr;  // the synthesiser of a pad clip, from the mixer's pool
  std::size_t position = 0;
  bool loop = false;
  float gain = 0;
  float targetGain = 0;
  float gainStep = 0;
  int rampLeft = 0;
  bool finished = false;

  void GlideTo(float target, int rampFrames);
  // Fades out over `rampFrames`, or the pad's own release when that is longer.
  void Release(int rampFrames);
  // Adds `frames` samples into `mono` and advances; sets `finished` when the voice has ended.
  void MixInto(float* mono, int frames);

 private:
  void MixSamples(float* mono, int frames);
  void MixPad(float* mono, int frames);
  bool Silent() const { return gain == 0 && rampLeft == 0; }
  void StepGain();
};

}  // namespace eng
