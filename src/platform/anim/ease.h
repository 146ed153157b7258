#pragma once
#include <optional>
#include <string_view>

namespace eng {

// Easing curves of tweens: progress 0..1 in, eased progress out, exactly 0 at 0 and 1 at 1.
enum class Ease { QuadOut, Linear, CubicInOut };

float ApplyEase(Ease ease, float t);

// "quadOut", "linear", "cubicInOut"; nothing for any other name.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace eng
