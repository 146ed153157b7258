/*
 * Builds a wait condition that holds the animator by handle, so it can outlive the animator.
 */
#include "platform/anim/animation_wait.h"

namespace eng {

Until AnimationFinished(Animator& animator, std::string state) {
  return Until{[handle = Handle<Animator>(&animator), state = std::move(state)] {
    Animator* a = handle.get();
    return !a || (a->IsInState(state, 0) && a->NormalizedTime(0) > 1);
  }};
}

}  // namespace eng
