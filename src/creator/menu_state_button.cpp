#include "creator/menu_state_button.h"

#include "platform/anim/animator.h"
#include "platform/component_type.h"
#include "platform/object.h"

namespace game {

// The nearest animator at or above the button is the menu's.
void MenuStateButton::Play() {
  for (eng::GameObject* at = &object(); at; at = at->parent())
    if (auto* animator = at->GetComponent<eng::Animator>()) return animator->Play(state, 0);
}

RS_REGISTER_COMPONENT(MenuStateButton, "MenuStateButton") {
  t.Field("state", &MenuStateButton::state);
  t.Method("Play", &MenuStateButton::Play);
}

}  // namespace game
