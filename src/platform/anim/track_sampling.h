#pragma once
#include <array>

#include "platform/anim/animation_controller.h"

namespace eng {

// The time within a state at which its tracks are sampled: looping states wrap, others hold
// at their length.
double StateSampleTime(const AnimState& state, double elapsed);

// Linear between keys, held before the first and after the last; the active flag steps.
std::array<float, 4> SampleTrack(const AnimTrack& track, double time);

}  // namespace eng
