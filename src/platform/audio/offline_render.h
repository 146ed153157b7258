#pragma once
#include <cstdint>
#include <vector>

#include "platform/audio/mixer.h"

namespace eng {

// A stretch of a mixer's output, as the headless backend produces it.
struct RenderedAudio {
  int sampleRate = kDefaultSampleRate;
  int channels = 2;
  std::int64_t firstSample = 0;  // stream sample of the first frame
  std::vector<float> interleaved;

  std::int64_t Frames() const { return channels > 0 ? static_cast<std::int64_t>(interleaved.size()) / channels : 0; }
  // Frame index is relative to firstSample.
  float At(std::int64_t frame, int channel = 0) const {
    return interleaved[static_cast<std::size_t>(frame * channels + channel)];
  }
  std::vector<float> Channel(int channel) const;
};

// Renders in device-sized blocks, like the live callback does.
RenderedAudio RenderFrames(Mixer& mixer, std::int64_t frames, int blockFrames = 256);
RenderedAudio RenderSeconds(Mixer& mixer, double seconds, int blockFrames = 256);
// Renders until the stream reaches the sample at which a sound stamped at `gameTime` starts.
RenderedAudio RenderUntilGameTime(Mixer& mixer, double gameTime, int blockFrames = 256);

struct OnsetSearch {
  int windowFrames = 2400;  // 50 ms either side, so the energy of ringing notes is steady
  double riseRatio = 2;     // bright energy ahead over that behind (3 dB) that counts as a rise
  int minGapFrames = 960;   // rises closer than this are one onset
};

// Stream samples where a sound begins, found from the energy of the signal's second difference
// ("bright" energy: the fresh upper partials of a note outweigh the low tones still ringing from
// earlier ones). Where that energy rises, a step in the waveform marks the exact sample; without
// one, the onset is placed where the energy ahead most exceeds the energy behind. So a sound that
// starts loud is found on its first sample, one that fades in is found within its fade. In dense
// low passages a soft note may be missed, and a mix driven into the soft clipper adds bright
// energy of its own: the mixer's onset report is the exact record, this checks the signal agrees.
std::vector<std::int64_t> FindOnsetsByEnergy(const RenderedAudio& audio, const OnsetSearch& search = {});

}  // namespace eng
