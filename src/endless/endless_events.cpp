/*
 * Feeds endless-mode events into the pure progression rule and carries the outcome back to the
 * live game. ApplyEndlessEvent copies the counters out of the manager and the in-stage panel, adds
 * the facts from LiveFacts, and writes the computed step back. EnterNewEndlessStage sends its own
 * event that way before it loads the scene.
 */
#include "endless/endless_events.h"

#include <string>

#include "core/data_names.h"
#include "core/manager_game.h"
#include "core/progress_keys.h"
#include "core/scene_seting.h"
#include "endless/endless_generator.h"
#include "platform/log.h"
#include "platform/services.h"
#include "platform/storage/preferences.h"
#include "ui/manager_ui.h"
#include "ui/panel_game.h"

namespace game {

namespace {

EndlessFacts LiveFacts(const ManagerGame& manager) {
  EndlessFacts facts;
  // The level, or the scene the stage's registry was made in (the in-stage retry's test).
  const SceneSeting* registry = SceneSeting::Instance();
  facts.inRand = manager.currentLevelName == scenes::kRand ||
                 (registry && registry->GetOpenSceneName() == scenes::kRand);
  // Active() can still name a generator whose scene has gone; the rule reads the special mark only
  // together with inRand.
  const EndlessGenerator* generator = EndlessGenerator::Active();
  facts.special = generator && generator->GetIsTheSpc();
  facts.storedRandNum = static_cast<int>(eng::Prefs().GetInt(progress::kRandNum));
  return facts;
}

}  // namespace

void ApplyEndlessEvent(EndlessEvent event) {
  ManagerGame* manager = ManagerGame::Instance();
  if (!manager) return;
  PanelGame* hud = PanelGame::Instance();
  EndlessProgress before;
  before.nodeCount = manager->nodeCount;
  before.randLevel = manager->randLevel;
  before.randIsFristWin = manager->randIsFristWin;
  // Without a panel the request reads as false, and one raised by this event is dropped, as
  // nothing else here holds it.
  before.randRetry = hud && hud->randRetry;
  const EndlessStep step = StepEndlessProgress(before, event, LiveFacts(*manager));
  manager->nodeCount = step.after.nodeCount;
  manager->randLevel = step.after.randLevel;
  manager->randIsFristWin = step.after.randIsFristWin;
  if (hud) hud->randRetry = step.after.randRetry;
  if (step.storeRandNum) eng::Prefs().SetInt(progress::kRandNum, *step.storeRandNum);
}

bool EnterNewEndlessStage() {
  ManagerGame* manager = ManagerGame::Instance();
  if (!manager) {
    eng::LogError("the endless mode needs the game manager");
    return false;
  }
  // Must come before the load: the new scene's generator reads randRetry on its first frame and
  // would replay the stored stage if it were still set.
  ApplyEndlessEvent(EndlessEvent::NewStageEntry);
  manager->LoadScene(std::string(scenes::kRand));
  manager->SetGameStage(GameStage::RANDLISTEN);
  if (ManagerUI* ui = ManagerUI::Instance()) ui->SetStage(ManagerUI::UIStage::RANDLISTEN);
  return true;
}

}  // namespace game
