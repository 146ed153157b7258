#pragma once
#include "platform/component.h"
#include "platform/targets.h"

namespace eng {

class GameObject;

// Fades and locks a whole branch of a UI tree. Alphas multiply down the tree; a branch takes
// input only while every group above allows it.
class CanvasGroup : public Component, public AlphaTarget {
 public:
  float alpha = 1;
  bool interactable = true;    // false: elements still block presses but receive no events
  bool blocksRaycasts = true;  // false: presses pass through the whole branch

  void OnCreate() override;
  float GetAlpha() const override { return alpha; }
  void SetAlpha(float value) override;
};

// What the canvas groups on an object and above it allow.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  // Adds the groups on one object (its parent's groups already applied).
  void Apply(const GameObject& object);
};

GroupState GroupStateOf(const GameObject& object);

}  // namespace eng
