#pragma once
#include <string>

#include "platform/anim/animator.h"
#include "platform/routine.h"

namespace eng {

// For routines: `co_await AnimationFinished(animator, "StageOut");` resumes at the first later
// frame on which layer 0 is in that state with normalized time above 1. When the animator is
// destroyed meanwhile the wait ends too, so a routine never hangs on a vanished panel; the
// routine should check its handles after the wait.
Until AnimationFinished(Animator& animator, std::string state);

}  // namespace eng
