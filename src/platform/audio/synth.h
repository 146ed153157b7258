#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/audio/clip.h"

namespace eng {

// Equal temperament, A4 (MIDI 69) = 440 Hz.
inline double NoteFrequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Every instrument below is deterministic and returns samples in [-1, 1]. Arguments that are
// not usable (no pitch, no length, no rate) are logged and give no samples.

// A plucked tine: a dominant fundamental with a faint octave and inharmonic upper modes that die
// within a tenth of a second, a 3 ms attack and a short fade at the end.
std::vector<float> SynthesizeKalimba(double freqHz, double seconds, int sampleRate = kDefaultSampleRate);

struct AmbientLoopParams {
  std::uint32_t seed = 1;   // picks the chord voicing, its slow swells and the bell notes
  int rootMidi = 45;        // lowest note of the pad
  int bellsPerLoop = 0;     // soft tine notes over the pad; 0 = pad only
  float peak = 0.5f;
};

// A calm pad that loops seamlessly: every partial and every swell completes a whole number of
// cycles over the loop, and bell tails that run past the end wrap round to the start.
std::vector<float> SynthesizeAmbientLoop(const AmbientLoopParams& params, double seconds,
                                         int sampleRate = kDefaultSampleRate);

// Interface sounds.
std::vector<float> SynthesizeClick(int sampleRate = kDefaultSampleRate);
std::vector<float> SynthesizeSoftChime(int sampleRate = kDefaultSampleRate);
std::vector<float> SynthesizeWhoosh(int sampleRate = kDefaultSampleRate);

}  // namespace eng
