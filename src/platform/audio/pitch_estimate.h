#pragma once
#include <span>

namespace eng {

struct PitchRange {
  double lowestHz = 40;
  double highestHz = 2000;
};

// Fundamental frequency of the start of `samples` (up to a tenth of a second plus the longest
// period), by the cumulative-mean-normalised difference of the signal with itself and a parabola
// through the best lag. 0 when there is no clear pitch or too few samples.
double EstimatePitchHz(std::span<const float> samples, int sampleRate, PitchRange range = {});

}  // namespace eng
