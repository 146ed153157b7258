/*
 * Finds the colour, collider and animation parts of an object for the node kinds, and quietly does
 * nothing when the part is absent.
 */
#include "core/node_parts.h"

#include "platform/anim/animator.h"
#include "platform/anim/tweens.h"
#include "platform/object.h"
#include "platform/physics/collider.h"
#include "platform/targets.h"

namespace game {

eng::ColorTarget* MaterialOf(eng::GameObject& object) {
  for (const auto& component : object.components())
    if (auto* target = dynamic_cast<eng::ColorTarget*>(component.get())) return target;
  return nullptr;
}

void FadeMaterial(eng::GameObject* object, float alpha, double duration, eng::TweenOptions options) {
  if (!object) return;
  // Without a colour no tween is made, so a completion callback held in options never runs either.
  if (eng::ColorTarget* material = MaterialOf(*object)) eng::tween::Fade(*material, alpha, duration, std::move(options));
}

eng::Collider* TriggerOf(eng::GameObject& object) { return object.GetComponent<eng::Collider>(); }

void SetTriggerEnabled(eng::GameObject& object, bool enabled) {
  if (eng::Collider* collider = TriggerOf(object)) collider->SetEnabled(enabled);
}

void PlayFromStart(eng::Animator* animator, std::string_view state) {
  if (animator) animator->Play(state, 0, 0);
}

// Depth counts: (0, 0, -1) and (3, 4, 0) are about 5.1 apart, not 5.
float DistanceBetween(const eng::GameObject& a, const eng::GameObject& b) {
  return eng::Distance(a.position(), b.position());
}

}  // namespace game
