/*
 * Stops playback of the object's skeletal animation when its registered method is called; an
 * object without a SkeletonAnimation is left as it is.
 */
#include "ui/set_skeleton_false.h"

#include "platform/anim/skeleton_animation.h"
#include "platform/component_type.h"
#include "platform/object.h"

namespace game {

void SetSkeletonFalse::ClearSkeleton() {
  if (auto* skeleton = object().GetComponent<eng::SkeletonAnimation>()) skeleton->SetPlaying(false);
}

RS_REGISTER_COMPONENT(SetSkeletonFalse, "SetSkeletonFalse") { t.Method("ClearSkeleton", &SetSkeletonFalse::ClearSkeleton); }

}  // namespace game
