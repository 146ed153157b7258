#include "app/stage_entry.h"

#include <algorithm>
#include <cctype>

#include "core/data_names.h"
#include "core/manager_game.h"
#include "core/node_t.h"
#include "endless/endless_events.h"
#include "platform/log.h"
#include "platform/storage/path_safety.h"
#include "platform/world.h"

namespace app {
namespace {

bool IsChallengeKey(const std::string& name) {
  return name.size() >= 4 && name[0] == 'h' &&
         std::all_of(name.begin() + 1, name.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

}  // namespace

bool EnterStage(const std::string& name) {
  game::ManagerGame* manager = game::ManagerGame::Instance();
  eng::World* world = eng::World::Current();
  if (!manager || !world || !eng::IsSafeName(name)) {
    eng::LogError("ripplesong: cannot enter the stage \"" + name + "\"");
    return false;
  }
  if (IsChallengeKey(name)) {
    game::NodeT* loader = game::LevelLoader();
    if (!loader || !loader->LoadOfficialSceneJson(name)) {
      eng::LogError("ripplesong: no challenge level " + name);
      return false;
    }
    manager->SetLevelSceneName(name);
    manager->LoadScene("OfficialScene");
    return true;
  }
  if (name == game::scenes::kRand) return game::EnterNewEndlessStage();
  if (!world->sceneData().Scene(name)) return false;
  manager->LoadScene(name);
  return true;
}

}  // namespace app
