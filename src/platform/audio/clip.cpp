#include "platform/audio/clip.h"

#include <cmath>

namespace eng {

std::string ClipProblem(const AudioClip& clip) {
  if (clip.name.empty()) return "clip has no name";
  if (clip.sampleRate <= 0) return "clip '" + clip.name + "' has no sample rate";
  if (clip.samples.empty()) return "clip '" + clip.name + "' has no samples";
  for (float s : clip.samples) {
    if (!std::isfinite(s) || std::fabs(s) > 1.0f) return "clip '" + clip.name + "' has a sample outside [-1, 1]";
  }
  return "";
}

}  // namespace eng
