/*
 * Asks the UI event system about the first touch on Android and iPhone and about the pointer
 * elsewhere; without an event system the answer is false.
 */
#include "core/pointer_over_ui.h"

#include "platform/input/input.h"
#include "platform/services.h"
#include "platform/ui/ui_event_system.h"

namespace game {

bool PointerOverUi(eng::World& world) {
  eng::UiEventSystem* ui = eng::UiEventSystem::Of(world);
  if (!ui) return false;
  const eng::PlatformId platform = eng::Platform();
  if (platform != eng::PlatformId::Android && platform != eng::PlatformId::IPhone) return ui->IsPointerOverUi();
  eng::Input* input = eng::Input::Of(world);
  // Guards front() below, which needs at least one touch; a phone without touches falls back to
  // the pointer.
  if (!input || input->Touches().empty()) return ui->IsPointerOverUi();
  return ui->IsTouchOverUi(input->Touches().front().id);
}

}  // namespace game
