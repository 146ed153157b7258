/*
 * A click does nothing while the button is not interactable; otherwise the object's name goes
 * along with the data-defined calls to identify it in error logs.
 */
#include "platform/ui/ui_button.h"

#include "platform/component_type.h"
#include "platform/object.h"

RS_REGISTER_COMPONENT(eng::UiButton, "UiButton") {
  t.Field("interactable", &eng::UiButton::interactable);
  t.Field("onClick", &eng::UiButton::onClick);
}

namespace eng {

void UiButton::OnUiClick(const UiPointerEvent&) {
  if (!interactable) return;
  RunUiCalls(onClick, "button " + object().name());
  listeners_.Call();
}

}  // namespace eng
