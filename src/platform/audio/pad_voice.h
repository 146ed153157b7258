#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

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
  // Sinusoids as rotating complex values (the value heard is the imaginary part), kept as
  // arrays of each part so that one sample's rotations run as vector operations.
  template <std::size_t N>
  struct Rotors {
    std::array<double, N> re{}, im{}, rotRe{}, rotIm{};
    void Rotate(std::size_t count);
    void Seed(std::size_t k, double freqHz, double phase, double amplitude, double elapsedFrames, int rate);
    // An envelope 0.5 - 0.5 re rising from 0 to 1 over `frames`, `elapsedFrames` in; then
    // held at exactly 1 by a constant re = -1.
    void Ramp(std::size_t k, double elapsedFrames, double frames);
    void HoldFull(std::size_t k);
    void Move(std::size_t from, std::size_t to);
  };
  // Sinusoids, each decaying by e every `decayFrames` (0: never; only when Decaying), stepped
  // by the two-term recurrence s[n+1] = 2 r cos(w) s[n] - r^2 s[n-1]: at most two
  // multiplications a sample, where a rotation takes four.
  template <std::size_t N, bool Decaying>
  struct Resonators {
    std::array<double, N> now{}, before{}, twoCos{}, decay{};
    void Step(std::size_t count);
    // The sinusoid `elapsedFrames` after its start at `phase`.
    void Seed(std::size_t k, double freqHz, double phase, double amplitude, double elapsedFrames, double decayFrames,
              int rate);
    void Move(std::size_t from, std::size_t to);
  };
  static constexpr std::size_t kHarmonics = 3;
  static constexpr std::size_t kPartsPerTone = kHarmonics * 2;  // each harmonic and its twin
  static constexpr std::size_t kOscillators = PadRecipe::kMaxTones * kPartsPerTone;
  static constexpr std::size_t kBellPool = 4;
  static constexpr std::size_t kBellPartials = 4;

  void Seed(std::int64_t position);
  void SeedAttack(std::int64_t position);
  void Strike(std::int64_t index, std::int64_t at, std::int64_t now);
  void Drop(std::size_t bell);
  std::int64_t StrikeFrame(std::int64_t index) const;
  // A stretch of frames with nothing happening inside it; while ramping, a fade in or a
  // strike's soft start is under way.
  struct Span {
    std::int64_t frames;
    bool ramping;
  };
  // What happens at the current position, and the span until the next such moment.
  Span HandleMoment(int framesLeft);
  template <std::size_t Tones, bool Ramps>
  void RenderSpan(float* out, int frames);
  using SpanRenderer = void (PadVoice::*)(float*, int);
  template <bool Ramps, std::size_t... Tones>
  static constexpr auto SpanRenderers(std::index_sequence<Tones...>);

  const PadRecipe* recipe_ = nullptr;
  int rate_ = 48000;
  double scale_ = 0;
  std::int64_t position_ = 0;
  std::int64_t attackFrames_ = 0;
  std::int64_t cycleFrames_ = 1;
  std::int64_t bellLifetime_ = 0;
  std::int64_t bellAttackFrames_ = 1;
  bool seeded_ = false;
  std::array<SpanRenderer, 2> renderSpan_{};  // steady, ramping; set by Begin

  // Part p of tone t sits at p * toneCount_ + t.
  std::size_t toneCount_ = 0;
  Resonators<kOscillators, false> tones_;
  std::array<double, kOscillators> toneHz_{}, tonePhase_{}, toneAmplitude_{};
  Rotors<PadRecipe::kMaxTones> swells_;
  std::array<double, PadRecipe::kMaxTones> swellHz_{}, swellPhase_{};
  Rotors<1> attack_;  // the fade in, 0.5 - 0.5 re

  // The strikes still ringing fill the first ringing_ slots; partial p of slot b sits at
  // b * kBellPartials + p.
  std::size_t ringing_ = 0;
  Resonators<kBellPool * kBellPartials, true> partials_;
  Rotors<kBellPool> bellAttacks_;  // each strike's soft start, 0.5 - 0.5 re
  std::array<std::int64_t, kBellPool> struckAt_{};
  std::int64_t nextStrike_ = 0;  // index of the next strike; strike k sounds bells[k % count]
};

}  // namespace eng
