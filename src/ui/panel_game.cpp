#include "ui/panel_game.h"

#include "core/manager_game.h"
#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/ui/ui_image.h"
#include "platform/world.h"
#include "ui/data_names.h"

namespace game {

void ClearMask(eng::World& world) {
  eng::GameObject* mask = world.FindWithTag(tags::kMask);
  if (!mask) return;
  if (auto* image = mask->GetComponent<eng::UiImage>()) image->color.a = 0;
}

void PanelGame::OnCreate() { instance_ = this; }

void PanelGame::OnActivated() { ClearMask(world()); }

void PanelGame::OnFirstFrame() {
  if (ManagerGame* manager = ManagerGame::Instance()) canvas = manager->canvasGroup;
}

RS_REGISTER_COMPONENT(PanelGame, "PanelGame") {}

}  // namespace game
