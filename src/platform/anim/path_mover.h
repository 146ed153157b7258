#pragma once
#include <vector>

#include "platform/anim/ease.h"
#include "platform/anim/tween_system.h"
#include "platform/component.h"
#include "platform/math.h"

namespace eng {

// A path movement set in scene data: from its first frame the object moves from where it
// stands through `points` (world positions) over `duration` seconds; by default endlessly,
// back and forth, at an even pace. Its presence marks a node that moves along a path.
class PathMover : public Component {
 public:
  std::vector<Vec3> points;
  float duration = 1;
  int loops = -1;
  bool yoyo = true;
  Ease ease = Ease::Linear;

  bool IsMoving() const;
  void OnFirstFrame() override;

 private:
  TweenId tween_;
};

}  // namespace eng
