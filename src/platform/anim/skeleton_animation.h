#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animation_controller.h"
#include "platform/component.h"
#include "platform/field_io.h"
#include "platform/handle.h"
#include "platform/math.h"

namespace eng {

// A figure's looping pose animation: one looping state of a controller file
// (data/animations/<controller>.json) moving and scaling the bones below this object (its
// children, by path). While playing it advances on game time; switched off it stops and puts
// every bone back in its rest pose (the pose the bones had when the component was created) and
// leaves it there. Deactivating the object only freezes it, as for animators.
//
// The state must loop and drive only "position" and "scale" of child paths; anything else
// refuses the whole animation with one log line and the figure stays at rest.
class SkeletonAnimation : public Component {
 public:
  ControllerRef controller;
  std::string state;  // "": the first layer's default state
  bool playing = true;
  float speed = 1;

  // Starting plays from the loop's beginning; stopping restores the rest pose.
  void SetPlaying(bool on);
  bool IsPlaying() const { return playing && pose_ != nullptr; }
  // Seconds into the loop.
  double LoopTime() const { return time_; }

  void OnCreate() override;
  void Step() override;

 private:
  struct Bone {
    ObjectRef object;
    Vec3 restPosition;
    Vec3 restScale;
  };

  bool Bind();
  void ApplyPose();
  void RestoreRestPose();

  std::shared_ptr<const AnimationController> controller_;  // keeps pose_ alive
  const AnimState* pose_ = nullptr;
  std::vector<Bone> bones_;         // one per track, in track order
  double time_ = 0;
};

}  // namespace eng
