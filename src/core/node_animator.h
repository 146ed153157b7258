#pragma once
#include <string>

#include "platform/anim/animator.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/routine.h"

namespace game {

// Plays one sound node in the melody demonstration; on every sound node object and layer.
class NodeAnimator : public eng::Component {
 public:
  eng::Handle<eng::Animator> animator;  // the node's own, or its root's for a layer

  void OnFirstFrame() override;
  // Plays note `index` after the lead-in (none in START). `dueTime` is the game time the
  // note's wait was meant to end, so its sound is stamped at the exact moment.
  void NodeShowAnimation(float leadIn, int index, double dueTime);
  eng::Routine PlayAnimator(float leadIn, int index, double dueTime);
  void Play();
  void StandbyShow();
  void WaitNodePlayOver();
  eng::Routine CheckAnimationOver(eng::Handle<eng::Animator> panel, std::string state);
};

}  // namespace game
