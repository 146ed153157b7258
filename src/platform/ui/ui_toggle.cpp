/*
 * Flips toggles and keeps groups exclusive. Clicks pass the interactable and group checks in
 * OnUiClick before reaching SetIsOn, while code calling SetIsOn directly skips them. SetIsOn
 * updates the state and checkmark before it notifies anyone.
 */
#include "platform/ui/ui_toggle.h"

#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/world.h"

RS_REGISTER_COMPONENT(eng::UiToggleGroup, "UiToggleGroup") {
  t.Field("allowSwitchOff", &eng::UiToggleGroup::allowSwitchOff);
}

RS_REGISTER_COMPONENT(eng::UiToggle, "UiToggle") {
  t.Field("isOn", &eng::UiToggle::isOn);
  t.Field("interactable", &eng::UiToggle::interactable);
  t.Field("group", &eng::UiToggle::group);
  t.Field("checkmark", &eng::UiToggle::checkmark);
  t.Field("onValueChanged", &eng::UiToggle::onValueChanged);
}

namespace eng {

void UiToggle::OnCreate() { ShowCheckmark(); }

void UiToggle::ShowCheckmark() {
  if (GameObject* mark = checkmark.get()) mark->SetActive(isOn);
}

void UiToggle::SetIsOn(bool on) {
  if (on == isOn) return;
  isOn = on;
  ShowCheckmark();
  // The others switch off, and notify, before this toggle's own callbacks run. The recursion ends
  // there because switching off skips this branch.
  if (on && group) {
    for (UiToggle* other : world().FindAllOf<UiToggle>(true))
      if (other != this && other->group == group) other->SetIsOn(false);
  }
  RunUiCalls(onValueChanged, "toggle " + object().name());
  listeners_.Call(on);
}

void UiToggle::OnUiClick(const UiPointerEvent&) {
  if (!interactable) return;
  if (isOn && group && !group->allowSwitchOff) return;
  SetIsOn(!isOn);
}

}  // namespace eng
