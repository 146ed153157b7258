#pragma once
#include <vector>

#include "platform/anim/tween_track.h"
#include "platform/handle.h"
#include "platform/math.h"

namespace eng {

// Moves an object's world position from where it stands when the tween begins through the
// given points, at an even speed along the whole length.
class PathTrack final : public TweenTrack {
 public:
  PathTrack(ObjectRef object, std::vector<Vec3> points) : object_(object), points_(std::move(points)) {}

  bool Begin() override;
  bool Apply(float progress) override;

 private:
  ObjectRef object_;
  std::vector<Vec3> points_;
  std::vector<Vec3> path_;       // the start, then the points
  std::vector<float> distance_;  // along the path to each of path_
};

}  // namespace eng
