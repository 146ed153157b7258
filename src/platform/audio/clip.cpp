/*
 * Checks a clip in order and reports only the first problem; once name and rate pass, a pad is
 * judged by its recipe alone, whatever its samples.
 */
#include "platform/audio/clip.h"

namespace eng {

std::string ClipProblem(const AudioClip& clip) {
  if (clip.name.empty()) return "clip has no name";
  if (clip.sampleRate <= 0) return "clip '" + clip.name + "' has no sample rate";
  if (clip.pad) {
    const std::string problem = PadProblem(*clip.pad);
    return problem.empty() ? "" : "clip '" + clip.name + "': " + problem;
  }
  if (clip.samples.empty()) return "clip '" + clip.name + "' has no samples";
  if (!clip.samples.allUsable()) return "clip '" + clip.name + "' has a sample outside [-1, 1]";
  return "";
}

}  // namespace eng
