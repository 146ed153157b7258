#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// A music layer synthesised while it plays instead of being held as samples: a slow pad of
// held tones with swells, and soft tine strikes spread over a cycle. It never ends and never
// repeats a seam, costs a few kilobytes whatever its length, and starts without waiting.
struct PadRecipe {
  static constexpr std::size_t kMaxTones = 6;
  static constexpr std::size_t kMaxBells = 16;

  std::vector<int> tones;        // MIDI notes held, lowest first; the lowest is the loudest
  std::vector<int> bells;        // MIDI notes struck in turn, evenly over one cycle; may be empty
  double cycleSeconds = 24;      // the swells and the strikes repeat after this
  std::uint32_t seed = 1;        // phases and swell rates
  float peak = 0.3f;             // no sample of the layer exceeds this
  double attackSeconds = 2;      // fade in from the start
  double releaseSeconds = 1.5;   // fade out when stopped or replaced
};

// Why a recipe cannot be played ("" when it can): no tones or too many, notes outside MIDI
// 12..108, a cycle outside 1..600 s, a peak outside (0, 1], times that are not numbers >= 0.
std::string PadProblem(const PadRecipe& recipe);

}  // namespace eng
