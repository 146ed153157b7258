#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace eng::synth {

// Adds amplitude * e^(-t/decaySeconds) * sin(2 pi f t + phase); no decay when decaySeconds <= 0.
// A partial at or above 0.45 of the rate is left out rather than aliased.
void AddDecayingSine(std::vector<double>& out, int sampleRate, double freqHz, double amplitude,
                     double decaySeconds, double phase = 0);
struct Partial {
  double freqHz;
  double amplitude;
  double decaySeconds;  // <= 0: no decay
};
// `seconds` of the partials summed, each starting in sine phase.
std::vector<double> SumOfPartials(std::span<const Partial> partials, double seconds, int sampleRate);
// Raised-cosine fade in over attackSeconds and fade out over the last releaseSeconds.
void ShapeEnds(std::vector<double>& out, int sampleRate, double attackSeconds, double releaseSeconds);
// Scales so the largest magnitude is `peak` (silence stays silence).
std::vector<float> Normalized(const std::vector<double>& in, double peak);
// One log line and false when a length or rate cannot make a sound.
bool CheckLength(std::string_view what, double seconds, int sampleRate);

// Small deterministic generator, independent of the game's random source.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}
  std::uint32_t Next();
  double Unit() { return Next() / 4294967296.0; }  // [0, 1)
  double Signed() { return Unit() * 2 - 1; }       // [-1, 1)
 private:
  std::uint32_t state_;
};

}  // namespace eng::synth
