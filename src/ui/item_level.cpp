#include "ui/item_level.h"

#include <algorithm>

#include "core/manager_game.h"
#include "core/progress_win.h"
#include "platform/component_type.h"
#include "platform/services.h"

namespace game {

void ItemLevel::OnFirstFrame() {
  ManagerGame* manager = ManagerGame::Instance();
  if (!manager) return;
  const auto& hidden = manager->allHiddenScenes;
  if (std::find(hidden.begin(), hidden.end(), nameLevel) != hidden.end()) isHidden = true;
}

void ItemLevel::setIsWin(const std::string& name) {
  if (name == nameLevel) progress::MarkOpen(eng::Prefs(), name);
}

void ItemLevel::getSceneStar(const std::string& name) {
  ManagerGame* manager = ManagerGame::Instance();
  if (name == nameLevel && manager) progress::RecordStars(eng::Prefs(), name, manager->WinfinalStar);
}

RS_REGISTER_COMPONENT(ItemLevel, "ItemLevel") { t.Field("nameLevel", &ItemLevel::nameLevel); }

}  // namespace game
