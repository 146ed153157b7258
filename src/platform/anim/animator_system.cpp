#include "platform/anim/animator_system.h"

#include "platform/anim/animator.h"
#include "platform/world.h"

namespace eng {

void AnimatorSystem::UpdateAnimators(World& world) {
  std::vector<Handle<Animator>> animators;
  for (Animator* a : world.FindAllOf<Animator>()) animators.emplace_back(a);
  double dt = world.time().deltaTime;
  // An event may deactivate or destroy animators met later in the list.
  for (auto& handle : animators) {
    Animator* a = handle.get();
    if (a && a->object().activeInHierarchy()) a->Advance(dt);
  }
}

}  // namespace eng
