/*
 * Maps tween progress to eased progress and ease names to curves.
 */
#include "platform/anim/ease.h"

namespace eng {

float ApplyEase(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::QuadOut: return t * (2 - t);
    case Ease::CubicInOut: {
      if (t < 0.5f) return 4 * t * t * t;
      // The second half mirrors the first: t = 0.25 gives 0.0625, and t = 0.75 gives u = 0.5 and 1
      // - 0.125 / 2 = 0.9375.
      float u = 2 - 2 * t;
      return 1 - u * u * u / 2;
    }
  }
  return t;
}

std::optional<Ease> EaseFromName(std::string_view name) {
  if (name == "quadOut") return Ease::QuadOut;
  if (name == "linear") return Ease::Linear;
  if (name == "cubicInOut") return Ease::CubicInOut;
  return std::nullopt;
}

}  // namespace eng
