#include "core/data_names.h"
#include "core/manager_game.h"
#include "creator/creator_can_move.h"
#include "creator/panel_creator.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

// Clearing removes everything the board put into the world: every node with its ghost and
// line, every answer point (a reload may have added a second one), the spent and the running
// ripples, the marker and the registry. A test run under way ends with it.
void PanelCreator::RefreshCreator() {
  isRefreshing = true;
  isTouching = true;
  eng::World& w = world();
  if (ManagerGame* manager = ManagerGame::Instance()) manager->DisReset();
  if (JsonOutput) JsonOutput->SetActive(false);
  if (JsonInput) JsonInput->SetActive(false);
  // Nodes, ghosts with their lines, answer points, and the ring previews of their drags.
  for (CreatorCanMove* drag : w.FindAllOf<CreatorCanMove>(true)) {
    if (eng::GameObject* line = drag->childLine.get()) w.Destroy(line);
    for (const eng::ObjectRef& ring : drag->groupUpTrs)
      if (ring) w.Destroy(ring.get());
    w.Destroy(&drag->object());
  }
  for (eng::GameObject* point : w.FindAllWithTag(tags::kEditorWave)) w.Destroy(point);
  for (const eng::ObjectRef& ripple : allFalseLumo)
    if (ripple) w.Destroy(ripple.get());
  allFalseLumo.clear();
  for (eng::GameObject* registry : w.FindAllWithTag(tags::kSceneSetting)) w.Destroy(registry);
  if (chosed) w.Destroy(chosed.get());
  for (eng::GameObject* ripple : w.FindAllWithTag(tags::kNodeWave)) w.Destroy(ripple);
  ResetGroup();
  ResetIsPlaying();
}

}  // namespace game
