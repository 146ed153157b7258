#include "platform/audio/offline_render.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log.h"

namespace eng {
namespace {

// Every frame is held in memory.
constexpr std::int64_t kLongestRenderSeconds = 600;

// A sample whose bright energy is this many times the mean before the rise is a step.
constexpr double kStepFactor = 50;
// Quiet stretches get this share of the buffer's mean energy, so the ratio over near-silence or
// rounding noise stays calm.
constexpr double kFloorShare = 1e-3;
// Clips are kept in 16 bits: their rounding noise, inaudible at -98 dBFS, is white, and its
// second difference carries this much bright energy on average (6 x one step squared / 12).
// Rises that stay near it are rounding, not sound.
constexpr double kRoundingEnergy = 6.0 / 12 / (32768.0 * 32768.0);
constexpr double kRoundingFloors = 4;

// Per frame: the squared second difference, averaged over channels. It weights a partial by the
// fourth power of its frequency, so the bright upper partials that start a note dominate; a
// steeper weight would lift the white rounding noise of 16-bit clips over the attacks of low
// notes.
std::vector<double> BrightEnergy(const RenderedAudio& audio) {
  std::vector<double> energy(static_cast<std::size_t>(audio.Frames()), 0.0);
  auto sample = [&](std::int64_t f, int c) { return f >= 0 ? static_cast<double>(audio.At(f, c)) : 0.0; };
  for (std::int64_t f = 0; f < audio.Frames(); ++f) {
    double sum = 0;
    for (int c = 0; c < audio.channels; ++c) {
      const double change = sample(f, c) - 2 * sample(f - 1, c) + sample(f - 2, c);
      sum += change * change;
    }
    energy[f] = sum / audio.channels;
  }
  return energy;
}

}  // namespace

std::vector<float> RenderedAudio::Channel(int channel) const {
  std::vector<float> out;
  if (channel < 0 || channel >= channels) return out;
  out.reserve(static_cast<std::size_t>(Frames()));
  for (std::int64_t f = 0; f < Frames(); ++f) out.push_back(At(f, channel));
  return out;
}

RenderedAudio RenderFrames(Mixer& mixer, std::int64_t frames, int blockFrames) {
  RenderedAudio audio{mixer.SampleRate(), mixer.Channels(), mixer.StreamPosition(), {}};
  if (blockFrames <= 0) {
    LogError("offline render: block size must be positive");
    return audio;
  }
  if (frames > kLongestRenderSeconds * static_cast<std::int64_t>(audio.sampleRate)) {
    LogError("offline render: refused " + std::to_string(frames) + " frames, more than " +
             std::to_string(kLongestRenderSeconds) + " s");
    return audio;
  }
  frames = std::max<std::int64_t>(frames, 0);
  audio.interleaved.resize(static_cast<std::size_t>(frames * audio.channels));
  for (std::int64_t done = 0; done < frames;) {
    const int block = static_cast<int>(std::min<std::int64_t>(blockFrames, frames - done));
    mixer.Render(audio.interleaved.data() + done * audio.channels, block);
    done += block;
  }
  return audio;
}

RenderedAudio RenderSeconds(Mixer& mixer, double seconds, int blockFrames) {
  if (!std::isfinite(seconds)) {
    LogError("offline render: duration is not a number");
    seconds = 0;
  }
  return RenderFrames(mixer, std::llround(seconds * mixer.SampleRate()), blockFrames);
}

RenderedAudio RenderUntilGameTime(Mixer& mixer, double gameTime, int blockFrames) {
  if (!std::isfinite(gameTime)) {
    LogError("offline render: game time is not a number");
    return RenderFrames(mixer, 0, blockFrames);
  }
  return RenderFrames(mixer, mixer.SampleForGameTime(gameTime) - mixer.StreamPosition(), blockFrames);
}

std::vector<std::int64_t> FindOnsetsByEnergy(const RenderedAudio& audio, const OnsetSearch& search) {
  std::vector<std::int64_t> onsets;
  const std::int64_t frames = audio.Frames();
  if (frames == 0 || search.windowFrames <= 0) return onsets;
  const auto energy = BrightEnergy(audio);
  std::vector<double> prefix(energy.size() + 1, 0.0);
  for (std::size_t f = 0; f < energy.size(); ++f) prefix[f + 1] = prefix[f] + energy[f];
  const double floor = std::max(kFloorShare * prefix.back() / static_cast<double>(frames), kRoundingFloors * kRoundingEnergy);

  const std::int64_t w = search.windowFrames;
  // Before the buffer counts as silence, so a sound on its first frame is an onset.
  auto windowMean = [&](std::int64_t from) {
    const auto to = std::min(from + w, frames);
    from = std::max<std::int64_t>(from, 0);
    return to > from ? (prefix[to] - prefix[from]) / static_cast<double>(w) : 0.0;
  };
  auto rise = [&](std::int64_t f) { return (windowMean(f) + floor) / (windowMean(f - w) + floor); };

  for (std::int64_t f = 0; f < frames; ++f) {
    if (rise(f) <= search.riseRatio) continue;
    // The window ahead has just reached the new sound, so it begins within the next window.
    const std::int64_t end = std::min(f + w + 1, frames);
    const double step = kStepFactor * (windowMean(f - w) + floor);
    std::int64_t onset = f;
    while (onset < end && energy[onset] <= step) ++onset;
    if (onset == end) {
      // No step: the sound fades in. Take where the energy ahead most exceeds the energy behind.
      double bestGain = -1;
      for (std::int64_t g = f; g < std::min(f + 2 * w, frames); ++g) {
        if (const double gain = windowMean(g) - windowMean(g - w); gain > bestGain) {
          onset = g;
          bestGain = gain;
        }
      }
    }
    onsets.push_back(audio.firstSample + onset);
    f = onset + std::max(search.minGapFrames, 1) - 1;
  }
  return onsets;
}

}  // namespace eng
