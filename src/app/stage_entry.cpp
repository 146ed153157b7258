/*
 * Starts a stage chosen by name and later confirms that its scene came up. EnterStage tries the
 * endless name first, then the manager's stage lists, and returns the scene name to expect, which
 * StageSceneIsUp compares with the current one after the load has run. For a challenge that scene
 * is the shared official scene, not the stage's own name.
 */
#include "app/stage_entry.h"

#include <algorithm>
#include <vector>

#include "core/data_names.h"
#include "core/manager_game.h"
#include "core/node_t.h"
#include "endless/endless_events.h"
#include "platform/log.h"
#include "platform/world.h"

namespace app {
namespace {

bool Lists(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

std::string Joined(const game::progress::StageLists& lists) {
  std::string text;
  for (const auto* list : {&lists.classic, &lists.hidden, &lists.challenge})
    for (const std::string& stage : *list) text += (text.empty() ? "" : ", ") + stage;
  return text;
}

}  // namespace

std::optional<std::string> EnterStage(const std::string& name) {
  game::ManagerGame* manager = game::ManagerGame::Instance();
  if (!manager || !eng::World::Current()) {
    eng::LogError("ripplesong: cannot enter the stage \"" + name + "\": the start scene has no game manager");
    return std::nullopt;
  }
  // The endless mode, entered as the main menu's endless entry runs it.
  if (name == game::scenes::kRand) {
    game::EnterNewEndlessStage();
    return name;
  }
  const game::progress::StageLists lists = manager->StageLists();
  // The challenge list decides the path: a name that also stood in another list would still load
  // through the level loader.
  const bool challenge = Lists(lists.challenge, name);
  if (!challenge && !Lists(lists.classic, name) && !Lists(lists.hidden, name)) {
    eng::LogError("ripplesong: \"" + name + "\" is not a stage; the stages are " + Joined(lists));
    return std::nullopt;
  }
  if (!challenge) {
    manager->LoadScene(name);
    return name;
  }
  game::NodeT* loader = game::LevelLoader();
  if (!loader) {
    eng::LogError("ripplesong: the challenge level " + name + " needs the level loader");
    return std::nullopt;
  }
  // The level is read before any scene change is requested, so a failed read returns without
  // calling LoadScene.
  if (!loader->LoadOfficialSceneJson(name)) {
    // The level reader has already said why, in one line.
    eng::LogDebug("ripplesong: the challenge level " + name + " could not be read");
    return std::nullopt;
  }
  // Challenges share one scene, so its name cannot tell which level is meant; the level name is
  // set before the load is requested.
  manager->SetLevelSceneName(name);
  const std::string scene(game::scenes::kOfficialScene);
  manager->LoadScene(scene);
  return scene;
}

bool StageSceneIsUp(const std::string& name, const std::string& scene) {
  eng::World* world = eng::World::Current();
  // Having no current world counts as the scene not being up.
  if (world && world->currentSceneName() == scene) return true;
  // The scene reader has already said why, in one line; this one only ties it to the option.
  eng::LogDebug("ripplesong: the stage " + name + " could not be built (scene " + scene + ")");
  return false;
}

}  // namespace app
