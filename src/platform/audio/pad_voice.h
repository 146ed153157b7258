#pragma once
#include <array>
#include <cstdint>

#include "platform/audio/pad_recipe.h"

namespace eng {

// The streaming synthesiser of a pad recipe, for the audio thread: fixed-size state, no
// allocation, no system call. Its output is a function of its position alone (oscillators
// are re-seeded from exact phases on a fixed grid), so it is the same whatever the blocks,
// and silent stretches can be skipped without computing them.
class PadVoice {
 public:
  // The recipe must outlive the voice's use of it (the mixer keeps the clip that holds it).
  void Begin(const PadRecipe& recipe, int sampleRate);
  // Writes the next `frames` samples into `out` (overwriting) and advances.
  void Render(float* out, int frames);
  void Skip(int frames);
  std::int64_t position() const { return position_; }

 private:
  struct Oscillator {
    double re = 0, im = 0;  // the current value is im
    double rotRe = 1, rotIm = 0;
    double freqHz = 0;
    double phase = 0;
    double amplitude = 0;
  };
  struct BellPartial {
    double freqHz, amplitude, decaySeconds;
  };
  struct Bell {
    std::int64_t struckAt = -1;
    std::array<Oscillator, 4> partials;
  };
  static constexpr std::size_t kHarmonics = 3;
  static constexpr std::size_t kOscillators = PadRecipe::kMaxTones * kHarmonics * 2;
  static constexpr std::size_t kBellPool = 4;

  void Seed(std::int64_t position);
  void SeedOscillator(Oscillator& o, double elapsedFrames, double decayFrames) const;
  void Strike(std::int64_t index, std::int64_t at, std::int64_t now);
  std::int64_t StrikeFrame(std::int64_t index) const;
  double NextSample();

  const PadRecipe* recipe_ = nullptr;
  int rate_ = 48000;
  double scale_ = 0;
  std::int64_t position_ = 0;
  std::int64_t attackFrames_ = 0;
  std::int64_t cycleFrames_ = 1;
  std::int64_t bellLifetime_ = 0;
  double bellAttackFrames_ = 1;
  bool seeded_ = false;

  std::size_t oscillatorCount_ = 0;
  std::array<Oscillator, kOscillators> oscillators_{};
  std::array<std::size_t, kOscillators> toneOf_{};
  std::size_t toneCount_ = 0;
  std::array<Oscillator, PadRecipe::kMaxTones> swells_{};

  std::array<Bell, kBellPool> bells_{};
  std::int64_t nextStrike_ = 0;  // index of the next strike; strike k sounds bells[k % count]
};

}  // namespace eng
