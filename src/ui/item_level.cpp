#include "ui/item_level.h"

#include <algorithm>

#include "core/manager_game.h"
#include "core/progress_keys.h"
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
  if (name != nameLevel) return;
  eng::Preferences& prefs = eng::Prefs();
  const std::string key = progress::IsWinKey(name);
  if (!prefs.HasKey(key)) prefs.SetString(key, "true");
}

void ItemLevel::getSceneStar(const std::string& name) {
  ManagerGame* manager = ManagerGame::Instance();
  if (name != nameLevel || !manager) return;
  eng::Preferences& prefs = eng::Prefs();
  const int stars = manager->WinfinalStar;
  const std::string key = progress::WinStarKey(name);
  if (prefs.HasKey(key)) {
    const std::string again = progress::NotFirstTimeKey(name);
    if (!prefs.HasKey(again)) prefs.SetInt(again, 1);
    if (prefs.GetInt(key) >= stars) return;
  }
  prefs.SetInt(key, stars);
}

RS_REGISTER_COMPONENT(ItemLevel, "ItemLevel") { t.Field("nameLevel", &ItemLevel::nameLevel); }

}  // namespace game
