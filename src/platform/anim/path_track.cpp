/*
 * Moves an object along straight segments at an even speed. Begin stores the path and the running
 * length up to each point; Apply turns progress into a length and finds its segment. Begin must
 * succeed before Apply, which reads the last length unchecked.
 */
#include "platform/anim/path_track.h"

#include <algorithm>

#include "platform/object.h"

namespace eng {

bool PathTrack::Begin() {
  GameObject* o = object_.get();
  if (!o) return false;
  path_.assign(1, o->position());
  path_.insert(path_.end(), points_.begin(), points_.end());
  distance_.assign(1, 0.0f);
  for (size_t i = 1; i < path_.size(); ++i) distance_.push_back(distance_.back() + Distance(path_[i - 1], path_[i]));
  return true;
}

bool PathTrack::Apply(float progress) {
  GameObject* o = object_.get();
  if (!o) return false;
  float total = distance_.back();
  if (progress >= 1 || total <= 0) {
    o->SetPosition(progress <= 0 ? path_.front() : path_.back());
    return true;
  }
  if (progress <= 0) {
    o->SetPosition(path_.front());
    return true;
  }
  float along = progress * total;
  // With lengths 0, 3, 7 and progress 0.5, along is 3.5, next is 2 and f is 0.5 / 4 = 0.125.
  size_t next = static_cast<size_t>(std::upper_bound(distance_.begin(), distance_.end(), along) - distance_.begin());
  next = std::min(next, path_.size() - 1);
  float span = distance_[next] - distance_[next - 1];
  float f = span > 0 ? (along - distance_[next - 1]) / span : 1.0f;
  o->SetPosition(Lerp(path_[next - 1], path_[next], f));
  return true;
}

}  // namespace eng
