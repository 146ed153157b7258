/*
 * Combines the canvas groups from an object up to the root into one state. The result does not
 * depend on the order of the groups, so the walk can start at the object itself and follow its
 * parents.
 */
#include "platform/ui/canvas_group.h"

#include <algorithm>
#include <vector>

#include "platform/component_type.h"
#include "platform/object.h"

RS_REGISTER_COMPONENT(eng::CanvasGroup, "CanvasGroup") {
  t.Field("alpha", &eng::CanvasGroup::alpha);
  t.Field("interactable", &eng::CanvasGroup::interactable);
  t.Field("blocksRaycasts", &eng::CanvasGroup::blocksRaycasts);
}

namespace eng {

// Brings an alpha set from data into 0..1.
void CanvasGroup::OnCreate() { SetAlpha(alpha); }

void CanvasGroup::SetAlpha(float value) { alpha = std::clamp(value, 0.0f, 1.0f); }

void GroupState::Apply(const GameObject& object) {
  for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
    // Two groups at 0.5, on one object or on different levels, give 0.25.
    alpha *= group->alpha;
    interactable = interactable && group->interactable;
    blocksRaycasts = blocksRaycasts && group->blocksRaycasts;
  }
}

GroupState GroupStateOf(const GameObject& object) {
  GroupState state;
  for (const GameObject* o = &object; o; o = o->parent()) state.Apply(*o);
  return state;
}

}  // namespace eng
