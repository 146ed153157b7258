#pragma once
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/routine.h"

namespace game {

// The melody demonstration's scheduler, one per stage: every sound node pulses and plays its
// note at each of its expected times, after a lead-in in stage LISTEN.
class NodeAnimationSeting : public eng::Component {
 public:
  int curPlayGoud = 0;  // index of the next note, in the order the notes' waits end
  float StopTimes = 3;  // lead-in: 5.5 with intro texts
  float a = 9;          // a ring's initial extra growth speed
  float AccelerationDown = 0.8f;
  float nodeGradientTime = 2;

  void OnFirstFrame() override;
  void NodeAnimationPlay();
  eng::Routine WaitPlayGroudAction(eng::ObjectRef node, float time, double start);
};

}  // namespace game
