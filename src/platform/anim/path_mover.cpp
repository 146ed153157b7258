/*
 * Registers the component's scene fields and, on its first frame, hands the movement to a tween,
 * keeping only the tween's id.
 */
#include "platform/anim/path_mover.h"

#include "platform/anim/ease_field.h"
#include "platform/anim/tweens.h"
#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/world.h"

RS_REGISTER_COMPONENT(eng::PathMover, "PathMover") {
  t.Field("points", &eng::PathMover::points);
  t.Field("duration", &eng::PathMover::duration);
  t.Field("loops", &eng::PathMover::loops);
  t.Field("yoyo", &eng::PathMover::yoyo);
  t.Field("ease", &eng::PathMover::ease);
}

namespace eng {

bool PathMover::IsMoving() const {
  auto* system = world().GetSystem<TweenSystem>();
  // The tween's state lives in the TweenSystem, so that is asked; a world without one gives false.
  return system && system->IsRunning(tween_);
}

void PathMover::OnFirstFrame() {
  tween_ = tween::MovePath(object(), points, duration, TweenOptions().WithEase(ease).Loop(loops, yoyo));
}

}  // namespace eng
