#include "platform/audio/pad_voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/synth.h"
#include "platform/audio/synth_tools.h"

namespace eng {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Exact phases are recomputed this often, so rounding in the rotations never builds up.
constexpr std::int64_t kSeedGrid = 4096;
constexpr std::array<double, 3> kHarmonicLevels{1.0, 0.3, 0.1};
constexpr double kSwellDepth = 0.35;
constexpr double kBellLevel = 0.3;
constexpr double kBellRingSeconds = 1.2;
constexpr double kBellAttackSeconds = 0.003;
// A strike is dropped once its slowest partial is this many time constants down (-78 dB).
constexpr double kBellLifetimeDecays = 9;
// A tine's modes relative to its fundamental: frequency ratio, level, share of the ring time.
constexpr std::array<std::array<double, 3>, 4> kTineModes{{{1, 1, 1}, {2, 0.08, 0.4}, {6.27, 0.2, 0.06}, {17.55, 0.06, 0.017}}};

double Fraction(double x) { return x - std::floor(x); }

}  // namespace

std::string PadProblem(const PadRecipe& r) {
  if (r.tones.empty() || r.tones.size() > PadRecipe::kMaxTones) return "a pad holds 1 to 6 tones";
  if (r.bells.size() > PadRecipe::kMaxBells) return "a pad strikes at most 16 bells a cycle";
  const auto inRange = [](int midi) { return midi >= 12 && midi <= 108; };
  if (!std::all_of(r.tones.begin(), r.tones.end(), inRange) || !std::all_of(r.bells.begin(), r.bells.end(), inRange))
    return "pad notes must lie within MIDI 12..108";
  if (!(r.cycleSeconds >= 1 && r.cycleSeconds <= 600)) return "a pad cycle lasts 1 to 600 s";
  if (!(r.peak > 0 && r.peak <= 1)) return "a pad peak lies in (0, 1]";
  if (!(r.attackSeconds >= 0 && r.attackSeconds <= 60) || !(r.releaseSeconds >= 0 && r.releaseSeconds <= 60))
    return "pad attack and release last 0 to 60 s";
  return "";
}

void PadVoice::Begin(const PadRecipe& recipe, int sampleRate) {
  recipe_ = &recipe;
  rate_ = sampleRate;
  position_ = 0;
  seeded_ = false;
  attackFrames_ = std::llround(recipe.attackSeconds * rate_);
  cycleFrames_ = std::max<std::int64_t>(1, std::llround(recipe.cycleSeconds * rate_));
  bellLifetime_ = std::llround(kBellLifetimeDecays * kBellRingSeconds * rate_);
  bellAttackFrames_ = std::round(kBellAttackSeconds * rate_);
  synth::Noise noise(recipe.seed);

  // Every term's largest value summed: the scale keeps the sum within the recipe's peak.
  double bound = 0;
  oscillatorCount_ = 0;
  toneCount_ = std::min(recipe.tones.size(), PadRecipe::kMaxTones);
  // Twins one cycle per cycle apart beat slowly, like a gentle chorus.
  const double twinHz = 1.0 / recipe.cycleSeconds;
  for (std::size_t t = 0; t < toneCount_; ++t) {
    const double weight = 1.0 / (1.0 + 0.3 * static_cast<double>(t));
    for (std::size_t h = 0; h < kHarmonics; ++h) {
      for (int twin = 0; twin < 2; ++twin) {
        const double freq = NoteFrequency(recipe.tones[t]) * static_cast<double>(h + 1) + twin * twinHz;
        if (freq >= 0.45 * rate_) continue;
        Oscillator& o = oscillators_[oscillatorCount_];
        o.freqHz = freq;
        o.phase = kTwoPi * noise.Unit();
        o.amplitude = weight * kHarmonicLevels[h];
        toneOf_[oscillatorCount_++] = t;
        bound += o.amplitude * (1 + kSwellDepth);
      }
    }
    Oscillator& swell = swells_[t];
    swell.freqHz = static_cast<double>(1 + noise.Next() % 3) / recipe.cycleSeconds;
    swell.phase = kTwoPi * noise.Unit();
    swell.amplitude = kSwellDepth;
  }
  if (!recipe.bells.empty()) {
    // Strikes overlap as they ring: their envelopes, summed, stay under a geometric series.
    const double spacing = recipe.cycleSeconds / static_cast<double>(recipe.bells.size());
    double modes = 0;
    for (const auto& mode : kTineModes) modes += mode[1];
    bound += kBellLevel * modes / (1 - std::exp(-spacing / kBellRingSeconds));
  }
  scale_ = bound > 0 ? recipe.peak / bound : 0;
  for (Bell& bell : bells_) bell.struckAt = -1;
}

std::int64_t PadVoice::StrikeFrame(std::int64_t index) const {
  const auto count = static_cast<std::int64_t>(recipe_->bells.size());
  // Half a spacing in, so the first strike does not land on the pad's own start.
  return (2 * index + 1) * cycleFrames_ / (2 * count);
}

void PadVoice::SeedOscillator(Oscillator& o, double elapsedFrames, double decayFrames) const {
  const double angle = o.phase + kTwoPi * Fraction(o.freqHz * elapsedFrames / rate_);
  const double level = o.amplitude * (decayFrames > 0 ? std::exp(-elapsedFrames / decayFrames) : 1.0);
  o.re = level * std::cos(angle);
  o.im = level * std::sin(angle);
  const double step = kTwoPi * o.freqHz / rate_;
  const double shrink = decayFrames > 0 ? std::exp(-1.0 / decayFrames) : 1.0;
  o.rotRe = std::cos(step) * shrink;
  o.rotIm = std::sin(step) * shrink;
}

void PadVoice::Strike(std::int64_t index, std::int64_t at, std::int64_t now) {
  const auto count = static_cast<std::int64_t>(recipe_->bells.size());
  Bell* slot = &bells_[0];
  for (Bell& bell : bells_) {
    // A free slot, or else the oldest strike, which is also the quietest.
    if (bell.struckAt < 0) {
      slot = &bell;
      break;
    }
    if (bell.struckAt < slot->struckAt) slot = &bell;
  }
  slot->struckAt = at;
  const double fundamental = NoteFrequency(recipe_->bells[static_cast<std::size_t>(index % count)]);
  for (std::size_t p = 0; p < kTineModes.size(); ++p) {
    Oscillator& o = slot->partials[p];
    o.freqHz = fundamental * kTineModes[p][0];
    o.amplitude = fundamental * kTineModes[p][0] < 0.45 * rate_ ? kBellLevel * kTineModes[p][1] : 0.0;
    o.phase = 0;
    SeedOscillator(o, static_cast<double>(now - at), kTineModes[p][2] * kBellRingSeconds * rate_);
  }
}

void PadVoice::Seed(std::int64_t position) {
  const auto elapsed = static_cast<double>(position);
  for (std::size_t i = 0; i < oscillatorCount_; ++i) SeedOscillator(oscillators_[i], elapsed, 0);
  for (std::size_t t = 0; t < toneCount_; ++t) SeedOscillator(swells_[t], elapsed, 0);
  for (Bell& bell : bells_) bell.struckAt = -1;
  nextStrike_ = 0;
  if (!recipe_->bells.empty()) {
    // Strikes still ringing now are rebuilt from their own start; the next one waits its turn.
    const auto count = static_cast<std::int64_t>(recipe_->bells.size());
    std::int64_t last = (2 * position * count / cycleFrames_ - 1) / 2;
    while (last + 1 >= 0 && StrikeFrame(last + 1) <= position) ++last;
    while (last >= 0 && StrikeFrame(last) > position) --last;
    nextStrike_ = last + 1;
    for (std::int64_t k = last; k >= 0 && k > last - static_cast<std::int64_t>(kBellPool); --k) {
      if (position - StrikeFrame(k) >= bellLifetime_) break;
      Strike(k, StrikeFrame(k), position);
    }
  }
  seeded_ = true;
}

double PadVoice::NextSample() {
  if (!seeded_ || position_ % kSeedGrid == 0) Seed(position_);
  if (!recipe_->bells.empty() && StrikeFrame(nextStrike_) == position_) {
    Strike(nextStrike_, position_, position_);
    ++nextStrike_;
  }
  std::array<double, PadRecipe::kMaxTones> tones{};
  for (std::size_t i = 0; i < oscillatorCount_; ++i) {
    Oscillator& o = oscillators_[i];
    tones[toneOf_[i]] += o.im;
    const double re = o.re * o.rotRe - o.im * o.rotIm;
    o.im = o.re * o.rotIm + o.im * o.rotRe;
    o.re = re;
  }
  double sum = 0;
  for (std::size_t t = 0; t < toneCount_; ++t) {
    Oscillator& s = swells_[t];
    sum += tones[t] * (1 + s.im);
    const double re = s.re * s.rotRe - s.im * s.rotIm;
    s.im = s.re * s.rotIm + s.im * s.rotRe;
    s.re = re;
  }
  for (Bell& bell : bells_) {
    if (bell.struckAt < 0) continue;
    const std::int64_t age = position_ - bell.struckAt;
    if (age >= bellLifetime_) {
      bell.struckAt = -1;
      continue;
    }
    double ring = 0;
    for (Oscillator& o : bell.partials) {
      ring += o.im;
      const double re = o.re * o.rotRe - o.im * o.rotIm;
      o.im = o.re * o.rotIm + o.im * o.rotRe;
      o.re = re;
    }
    const auto a = static_cast<double>(age);
    sum += a < bellAttackFrames_ ? ring * (0.5 - 0.5 * std::cos(std::numbers::pi * a / bellAttackFrames_)) : ring;
  }
  if (position_ < attackFrames_) {
    sum *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(position_) / static_cast<double>(attackFrames_));
  }
  ++position_;
  return sum * scale_;
}

void PadVoice::Render(float* out, int frames) {
  for (int i = 0; i < frames; ++i) out[i] = static_cast<float>(NextSample());
}

void PadVoice::Skip(int frames) {
  position_ += frames;
  seeded_ = false;
}

}  // namespace eng
