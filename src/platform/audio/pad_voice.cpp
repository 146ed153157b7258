/*
 * Checks pad recipes and plays them as a stream of samples. Begin turns a recipe into frequencies,
 * phases, amplitudes and one output scale, and must run before Render. Render cuts its block into
 * spans: HandleMoment applies whatever falls due at the current position and returns the frames
 * until the next change, then a RenderSpan instance fills them without checking for events.
 * Oscillators advance by cheap recurrences and are rebuilt by Seed from the absolute position,
 * which is also how playback resumes after Skip.
 */
#include "platform/audio/pad_voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/audio/synth.h"
#include "platform/audio/synth_tools.h"

namespace eng {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Exact phases are recomputed this often, so rounding in the recurrences never builds up.
constexpr std::int64_t kSeedGrid = 4096;
constexpr std::array<double, 3> kHarmonicLevels{1.0, 0.3, 0.1};
// A tone's gain moves between 0.65 and 1.35 of its level; Begin counts the upper value in its
// bound.
constexpr double kSwellDepth = 0.35;
constexpr double kBellLevel = 0.3;
constexpr double kBellRingSeconds = 1.2;
constexpr double kBellAttackSeconds = 0.003;
// A strike is dropped once its slowest partial is this many time constants down (-78 dB).
constexpr double kBellLifetimeDecays = 9;
// A tine's modes relative to its fundamental: frequency ratio, level, share of the ring time.
constexpr std::array<std::array<double, 3>, 4> kTineModes{{{1, 1, 1}, {2, 0.08, 0.4}, {6.27, 0.2, 0.06}, {17.55, 0.06, 0.017}}};

// Drops whole turns before the angle reaches cos or sin, so precision does not fade as the
// position grows.
double Fraction(double x) { return x - std::floor(x); }

}  // namespace

std::string PadProblem(const PadRecipe& r) {
  if (r.tones.empty() || r.tones.size() > PadRecipe::kMaxTones) return "a pad holds 1 to 6 tones";
  if (r.bells.size() > PadRecipe::kMaxBells) return "a pad strikes at most 16 bells a cycle";
  const auto inRange = [](int midi) { return midi >= 12 && midi <= 108; };
  if (!std::all_of(r.tones.begin(), r.tones.end(), inRange) || !std::all_of(r.bells.begin(), r.bells.end(), inRange))
    return "pad notes must lie within MIDI 12..108";
  // Each range is tested as "not inside" because NaN fails every comparison and is thereby refused
  // too.
  if (!(r.cycleSeconds >= 1 && r.cycleSeconds <= 600)) return "a pad cycle lasts 1 to 600 s";
  if (!(r.peak > 0 && r.peak <= 1)) return "a pad peak lies in (0, 1]";
  if (!(r.attackSeconds >= 0 && r.attackSeconds <= 60) || !(r.releaseSeconds >= 0 && r.releaseSeconds <= 60))
    return "pad attack and release last 0 to 60 s";
  return "";
}

template <std::size_t N>
void PadVoice::Rotors<N>::Rotate(std::size_t count) {
  for (std::size_t k = 0; k < count; ++k) {
    // The new real part waits in r because the imaginary part below still needs the old one.
    const double r = re[k] * rotRe[k] - im[k] * rotIm[k];
    im[k] = re[k] * rotIm[k] + im[k] * rotRe[k];
    re[k] = r;
  }
}

template <std::size_t N>
void PadVoice::Rotors<N>::Seed(std::size_t k, double freqHz, double phase, double amplitude, double elapsedFrames,
                               int rate) {
  const double angle = phase + kTwoPi * Fraction(freqHz * elapsedFrames / rate);
  re[k] = amplitude * std::cos(angle);
  im[k] = amplitude * std::sin(angle);
  const double step = kTwoPi * freqHz / rate;
  rotRe[k] = std::cos(step);
  rotIm[k] = std::sin(step);
}

// The angle runs from 0 to pi, so re falls from 1 to -1 and the gain follows half a cosine: 0 at
// the start, 0.5 halfway, 1 at the end. `frames` must not be zero; callers come here only while
// the elapsed count is below it.
template <std::size_t N>
void PadVoice::Rotors<N>::Ramp(std::size_t k, double elapsedFrames, double frames) {
  const double angle = std::numbers::pi * elapsedFrames / frames;
  const double step = std::numbers::pi / frames;
  re[k] = std::cos(angle);
  im[k] = std::sin(angle);
  rotRe[k] = std::cos(step);
  rotIm[k] = std::sin(step);
}

// The rotation becomes the identity, so further Rotate calls leave re at exactly -1, where a
// finished ramp would carry rounding and turn back down.
template <std::size_t N>
void PadVoice::Rotors<N>::HoldFull(std::size_t k) {
  re[k] = -1;
  im[k] = 0;
  rotRe[k] = 1;
  rotIm[k] = 0;
}

template <std::size_t N>
void PadVoice::Rotors<N>::Move(std::size_t from, std::size_t to) {
  re[to] = re[from];
  im[to] = im[from];
  rotRe[to] = rotRe[from];
  rotIm[to] = rotIm[from];
}

template <std::size_t N, bool Decaying>
void PadVoice::Resonators<N, Decaying>::Step(std::size_t count) {
  for (std::size_t k = 0; k < count; ++k) {
    // Without decay the factor would be 1, so that multiplication is left out at compile time.
    const double next = twoCos[k] * now[k] - (Decaying ? decay[k] * before[k] : before[k]);
    before[k] = now[k];
    now[k] = next;
  }
}

template <std::size_t N, bool Decaying>
void PadVoice::Resonators<N, Decaying>::Seed(std::size_t k, double freqHz, double phase, double amplitude,
                                             double elapsedFrames, double decayFrames, int rate) {
  const double angle = phase + kTwoPi * Fraction(freqHz * elapsedFrames / rate);
  const double step = kTwoPi * freqHz / rate;
  const double shrink = decayFrames > 0 ? std::exp(-1.0 / decayFrames) : 1.0;
  const double level = amplitude * (decayFrames > 0 ? std::exp(-elapsedFrames / decayFrames) : 1.0);
  now[k] = level * std::sin(angle);
  // The recurrence needs two samples, so this is the one a frame earlier: one step back in phase
  // and, being less decayed, larger by 1 / shrink.
  before[k] = level / shrink * std::sin(angle - step);
  twoCos[k] = 2 * shrink * std::cos(step);
  decay[k] = shrink * shrink;
}

template <std::size_t N, bool Decaying>
void PadVoice::Resonators<N, Decaying>::Move(std::size_t from, std::size_t to) {
  now[to] = now[from];
  before[to] = before[from];
  twoCos[to] = twoCos[from];
  decay[to] = decay[from];
}

// Fills one span in which no strike starts or ends and no ramp finishes. `Tones` must equal
// toneCount_, since it also sets the stride of the oscillator layout; Begin picks the matching
// instance.
template <std::size_t Tones, bool Ramps>
void PadVoice::RenderSpan(float* out, int frames) {
  // Counts known only at run time keep the state in memory, where the loops run as vectors.
  const std::size_t oscillators = toneCount_ * kPartsPerTone;
  const std::size_t bells = ringing_;
  for (int n = 0; n < frames; ++n) {
    std::array<double, Tones> tone{};
    for (std::size_t p = 0; p < kPartsPerTone; ++p) {
      for (std::size_t t = 0; t < Tones; ++t) tone[t] += tones_.now[p * Tones + t];
    }
    double sum = 0;
    for (std::size_t t = 0; t < Tones; ++t) sum += tone[t] * (1 + swells_.im[t]);
    // State advances only after it is read, so the first frame of a span sounds the seeded values
    // themselves.
    tones_.Step(oscillators);
    swells_.Rotate(Tones);
    for (std::size_t b = 0; b < bells; ++b) {
      double ring = 0;
      for (std::size_t p = 0; p < kBellPartials; ++p) ring += partials_.now[b * kBellPartials + p];
      // Strikes past their soft start are held at re = -1, a gain of 1, so they can share a
      // ramping span with a new one.
      sum += Ramps ? ring * (0.5 - 0.5 * bellAttacks_.re[b]) : ring;
    }
    partials_.Step(bells * kBellPartials);
    // Steady spans skip the envelopes altogether, which is right only when the fade in and all
    // soft starts are complete. The fade in covers tones and strikes alike.
    if constexpr (Ramps) {
      bellAttacks_.Rotate(bells);
      sum *= 0.5 - 0.5 * attack_.re[0];
      attack_.Rotate(1);
    }
    out[n] = static_cast<float>(sum * scale_);
  }
}

// Builds a table indexed by tone count, from 0 up to the longest count given.
template <bool Ramps, std::size_t... Tones>
constexpr auto PadVoice::SpanRenderers(std::index_sequence<Tones...>) {
  return std::array<SpanRenderer, sizeof...(Tones)>{&PadVoice::RenderSpan<Tones, Ramps>...};
}

// Resets the voice to frame 0. Random draws are taken in loop order, so reordering the loops or
// adding a draw changes how an existing seed sounds.
void PadVoice::Begin(const PadRecipe& recipe, int sampleRate) {
  recipe_ = &recipe;
  rate_ = sampleRate;
  position_ = 0;
  seeded_ = false;
  attackFrames_ = std::llround(recipe.attackSeconds * rate_);
  cycleFrames_ = std::max<std::int64_t>(1, std::llround(recipe.cycleSeconds * rate_));
  bellLifetime_ = std::llround(kBellLifetimeDecays * kBellRingSeconds * rate_);
  bellAttackFrames_ = std::llround(kBellAttackSeconds * rate_);
  synth::Noise noise(recipe.seed);

  // Every term's largest value summed: the scale keeps the sum within the recipe's peak.
  double bound = 0;
  toneCount_ = std::min(recipe.tones.size(), PadRecipe::kMaxTones);
  toneHz_.fill(0);
  tonePhase_.fill(0);
  toneAmplitude_.fill(0);
  // Twins one cycle per cycle apart beat slowly, like a gentle chorus.
  const double twinHz = 1.0 / recipe.cycleSeconds;
  for (std::size_t t = 0; t < toneCount_; ++t) {
    // Higher tones are softer: weights run 1, 0.77, 0.63 and so on.
    const double weight = 1.0 / (1.0 + 0.3 * static_cast<double>(t));
    for (std::size_t h = 0; h < kHarmonics; ++h) {
      for (std::size_t twin = 0; twin < 2; ++twin) {
        const double freq =
            NoteFrequency(recipe.tones[t]) * static_cast<double>(h + 1) + static_cast<double>(twin) * twinHz;
        // Too high to sound: the slot stays silent.
        if (freq >= 0.45 * rate_) continue;
        // Same-part oscillators of all tones lie side by side. With 3 tones, the twin of tone 1's
        // second harmonic is at (2 * 1 + 1) * 3 + 1 = 10.
        const std::size_t k = (2 * h + twin) * toneCount_ + t;
        toneHz_[k] = freq;
        tonePhase_[k] = kTwoPi * noise.Unit();
        toneAmplitude_[k] = weight * kHarmonicLevels[h];
        // One tone with all its parts adds 2 * 1.4 * 1.35 = 3.78, so alone with a peak of 0.3 it
        // gets a scale of about 0.079.
        bound += toneAmplitude_[k] * (1 + kSwellDepth);
      }
    }
    // One, two or three whole swells per cycle, so each is back where it began when the cycle
    // ends.
    swellHz_[t] = static_cast<double>(1 + noise.Next() % 3) / recipe.cycleSeconds;
    swellPhase_[t] = kTwoPi * noise.Unit();
  }
  if (!recipe.bells.empty()) {
    // Strikes overlap as they ring: their envelopes, summed, stay under a geometric series.
    const double spacing = recipe.cycleSeconds / static_cast<double>(recipe.bells.size());
    double modes = 0;
    for (const auto& mode : kTineModes) modes += mode[1];
    // Uses the longest ring time for all modes, which errs on the loud side. Eight strikes in 24 s
    // are 3 s apart: 0.3 * 1.34 / (1 - exp(-2.5)) is about 0.44.
    bound += kBellLevel * modes / (1 - std::exp(-spacing / kBellRingSeconds));
  }
  scale_ = bound > 0 ? recipe.peak / bound : 0;
  // The tone count fixed at compile time, so each sample's sums unroll.
  constexpr auto kIndices = std::make_index_sequence<PadRecipe::kMaxTones + 1>();
  static constexpr std::array kRenderers{SpanRenderers<false>(kIndices), SpanRenderers<true>(kIndices)};
  for (std::size_t ramps = 0; ramps < 2; ++ramps) renderSpan_[ramps] = kRenderers[ramps][toneCount_];
  ringing_ = 0;
}

// The index keeps counting across cycles. With 8 bells and 1,152,000 frames a cycle, strike 0
// falls at 72,000, strike 1 at 216,000 and strike 8 one cycle after strike 0. Multiplying before
// dividing keeps rounding from adding up. Needs at least one bell.
std::int64_t PadVoice::StrikeFrame(std::int64_t index) const {
  const auto count = static_cast<std::int64_t>(recipe_->bells.size());
  // Half a spacing in, so the first strike does not land on the pad's own start.
  return (2 * index + 1) * cycleFrames_ / (2 * count);
}

void PadVoice::Drop(std::size_t bell) {
  // The last ringing strike takes its place, so the ringing ones stay together at the front.
  const std::size_t last = --ringing_;
  struckAt_[bell] = struckAt_[last];
  for (std::size_t p = 0; p < kBellPartials; ++p) partials_.Move(last * kBellPartials + p, bell * kBellPartials + p);
  bellAttacks_.Move(last, bell);
}

// Starts strike `index`, begun at frame `at`, as it stands at frame `now`. The two are equal for a
// fresh strike and differ when Seed rebuilds one already ringing.
void PadVoice::Strike(std::int64_t index, std::int64_t at, std::int64_t now) {
  const auto count = static_cast<std::int64_t>(recipe_->bells.size());
  // A free slot, or else the oldest strike, which is also the quietest.
  std::size_t slot = ringing_;
  if (ringing_ < kBellPool) {
    ++ringing_;
  } else {
    slot = static_cast<std::size_t>(std::min_element(struckAt_.begin(), struckAt_.end()) - struckAt_.begin());
  }
  struckAt_[slot] = at;
  const double fundamental = NoteFrequency(recipe_->bells[static_cast<std::size_t>(index % count)]);
  const auto elapsed = static_cast<double>(now - at);
  for (std::size_t p = 0; p < kTineModes.size(); ++p) {
    const double freq = fundamental * kTineModes[p][0];
    // Partials too high to sound are still seeded, at zero, because the slot may hold an earlier
    // strike's state. At 48 kHz, MIDI 108 (4186 Hz) loses its two upper modes this way.
    const double amplitude = freq < 0.45 * rate_ ? kBellLevel * kTineModes[p][1] : 0.0;
    partials_.Seed(slot * kBellPartials + p, freq, 0, amplitude, elapsed, kTineModes[p][2] * kBellRingSeconds * rate_,
                   rate_);
  }
  if (now - at < bellAttackFrames_) {
    bellAttacks_.Ramp(slot, elapsed, static_cast<double>(bellAttackFrames_));
  } else {
    bellAttacks_.HoldFull(slot);
  }
}

void PadVoice::SeedAttack(std::int64_t position) {
  if (position < attackFrames_) {
    attack_.Ramp(0, static_cast<double>(position), static_cast<double>(attackFrames_));
  } else {
    attack_.HoldFull(0);
  }
}

// Rebuilds all running state from the position alone, whatever was there before.
void PadVoice::Seed(std::int64_t position) {
  const auto elapsed = static_cast<double>(position);
  for (std::size_t k = 0; k < toneCount_ * kPartsPerTone; ++k)
    tones_.Seed(k, toneHz_[k], tonePhase_[k], toneAmplitude_[k], elapsed, 0, rate_);
  for (std::size_t t = 0; t < toneCount_; ++t)
    swells_.Seed(t, swellHz_[t], swellPhase_[t], kSwellDepth, elapsed, rate_);
  SeedAttack(position);
  ringing_ = 0;
  nextStrike_ = 0;
  if (!recipe_->bells.empty()) {
    // Strikes still ringing now are rebuilt from their own start; the next one waits its turn.
    const auto count = static_cast<std::int64_t>(recipe_->bells.size());
    // Inverts StrikeFrame as a first guess, and the loops correct its rounding. At position 0 it
    // gives (0 - 1) / 2 = 0, but strike 0 is still ahead, so the second loop steps back to -1 and
    // strike 0 becomes the next.
    std::int64_t last = (2 * position * count / cycleFrames_ - 1) / 2;
    while (last + 1 >= 0 && StrikeFrame(last + 1) <= position) ++last;
    while (last >= 0 && StrikeFrame(last) > position) --last;
    nextStrike_ = last + 1;
    // Newest first, and no more than the pool holds: the same strikes that continuous play would
    // have kept, as Strike replaces the oldest. Once one has expired, all earlier ones have too.
    for (std::int64_t k = last; k >= 0 && k > last - static_cast<std::int64_t>(kBellPool); --k) {
      if (position - StrikeFrame(k) >= bellLifetime_) break;
      Strike(k, StrikeFrame(k), position);
    }
  }
  seeded_ = true;
}

// Every limit applied to the span is at least one frame when framesLeft is, so Render always moves
// on.
PadVoice::Span PadVoice::HandleMoment(int framesLeft) {
  if (!seeded_ || position_ % kSeedGrid == 0) Seed(position_);
  // Spans stop at the grid, so re-seeding happens at the same positions whatever the block size.
  // From 5000 a span has at most 8192 - 5000 = 3192 frames.
  Span span{std::min<std::int64_t>(framesLeft, kSeedGrid - position_ % kSeedGrid), false};
  if (position_ < attackFrames_) {
    span.frames = std::min(span.frames, attackFrames_ - position_);
    span.ramping = true;
  } else {
    // Replaces the ramp's rounded end value with exactly -1 before other ramping spans use it.
    attack_.HoldFull(0);
  }
  if (recipe_->bells.empty()) return span;
  // Strikes lie far more than a frame apart at any real rate; were two to share one, both
  // sound now and the span still moves on.
  while (StrikeFrame(nextStrike_) <= position_) {
    Strike(nextStrike_, position_, position_);
    ++nextStrike_;
  }
  span.frames = std::min(span.frames, StrikeFrame(nextStrike_) - position_);
  // b advances only past strikes that stay, since Drop puts another one in the freed slot.
  for (std::size_t b = 0; b < ringing_;) {
    const std::int64_t age = position_ - struckAt_[b];
    if (age >= bellLifetime_) {
      Drop(b);  // and look at the one moved into its place
      continue;
    }
    span.frames = std::min(span.frames, bellLifetime_ - age);
    if (age < bellAttackFrames_) {
      span.frames = std::min(span.frames, bellAttackFrames_ - age);
      span.ramping = true;
    } else {
      bellAttacks_.HoldFull(b);
    }
    ++b;
  }
  return span;
}

void PadVoice::Render(float* out, int frames) {
  for (int done = 0; done < frames;) {
    const Span span = HandleMoment(frames - done);
    const auto length = static_cast<int>(span.frames);
    (this->*renderSpan_[span.ramping])(out + done, length);
    done += length;
    position_ += length;
  }
}

// Costs the same for any length: the next Render finds seeded_ false and rebuilds the state at the
// new position.
void PadVoice::Skip(int frames) {
  position_ += frames;
  seeded_ = false;
}

}  // namespace eng
