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
// within a tenth of a second, a 3 ms attack and a short fade at the end; its largest sample is
// `peak`.
std::vector<float> SynthesizeKalimba(double freqHz, double seconds, int sampleRate = kDefaultSampleRate,
                                     float peak = 0.5f);
// The same tine left to ring out to silence: KalimbaRingOutSeconds long, its fundamental 69 dB
// down at the end, the last stretch faded so its end never steps down a mix.
std::vector<float> SynthesizeRingingKalimba(double freqHz, int sampleRate = kDefaultSampleRate, float peak = 0.5f);
// The time constant of a tine's fundamental, and how long the tine takes to ring out.
double KalimbaRingSeconds(double freqHz);
double KalimbaRingOutSeconds(double freqHz);

// Interface sounds.
std::vector<float> SynthesizeClick(int sampleRate = kDefaultSampleRate);
std::vector<float> SynthesizeSoftChime(int sampleRate = kDefaultSampleRate);
std::vector<float> SynthesizeWhoosh(int sampleRate = kDefaultSampleRate);

}  // namespace eng
