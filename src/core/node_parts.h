#pragma once
#include <string_view>

#include "platform/anim/tween_system.h"

namespace eng {
class Animator;
class Collider;
class ColorTarget;
class GameObject;
}  // namespace eng

namespace game {

// Small lookups on node and ripple objects shared by the node kinds.

// The object's material: the first component that carries a colour.
eng::ColorTarget* MaterialOf(eng::GameObject& object);
// Fades the material's alpha; an object without one is left alone. Duration 0 applies at once.
void FadeMaterial(eng::GameObject* object, float alpha, double duration, eng::TweenOptions options = {});
// The object's trigger collider, or nullptr.
eng::Collider* TriggerOf(eng::GameObject& object);
void SetTriggerEnabled(eng::GameObject& object, bool enabled);
// Plays a state from its beginning on layer 0; restarting it when it is already current.
void PlayFromStart(eng::Animator* animator, std::string_view state);
// The 3-D distance between two objects' world positions.
float DistanceBetween(const eng::GameObject& a, const eng::GameObject& b);

}  // namespace game
