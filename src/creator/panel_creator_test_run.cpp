#include "core/all_node_template.h"
#include "core/data_names.h"
#include "core/manager_game.h"
#include "core/node_reflector.h"
#include "core/scene_seting.h"
#include "creator/board_checks.h"
#include "creator/get_node_use_time.h"
#include "creator/panel_creator.h"
#include "platform/object.h"
#include "platform/world.h"
#include "ui/panel_game.h"

namespace game {

namespace {

BoardFacts FactsOf(const eng::World& world, const SceneSeting& registry, eng::Vec3 answer) {
  BoardFacts facts;
  facts.answerPoint = answer;
  facts.hasSoundNode = world.ExistsTag(tags::kNodeSound);
  if (registry.hasReflector) {
    facts.reflectorObjects = static_cast<int>(registry.allNodeR.size());
    for (const eng::ObjectRef& reflector : registry.allNodeR) {
      auto* descriptor = reflector ? reflector->GetComponent<GetNodeUseTime>() : nullptr;
      if (descriptor && descriptor->useTime == 0) facts.unlimitedReflectors += 1;
    }
  }
  facts.hasMuffler = registry.hasMuffler;
  for (const eng::ObjectRef& node : registry.editorAllNode)
    if (node) facts.nodes.push_back(node->position());
  return facts;
}

}  // namespace

void PanelCreator::ReplaceRegistry() {
  for (eng::GameObject* old : world().FindAllWithTag(tags::kSceneSetting)) world().Destroy(old);
  if (AllNodeTemplate* bank = AllNodeTemplate::Instance()) world().Instantiate(bank->SceneSetting.name);
}

// The play button: checks the design and, when it passes, sends one ripple from the answer
// point. The run ends through the play core's verdict, whose restart hands the board back.
void PanelCreator::NodePointCreate() {
  isTouching = true;
  eng::GameObject* answer = thiswave.get();
  if (!answer) return ShowCaptions(CaptionOf(BoardCheck::NoAnswerPoint));
  ReplaceRegistry();
  SceneSeting* registry = SceneSeting::Instance();
  ManagerGame* manager = ManagerGame::Instance();
  if (!registry || !manager) return;
  const std::vector<BoardCheck> failed = FailedChecks(FactsOf(world(), *registry, answer->position()));
  // Every failed check starts the bar anew at once, so the last one is what it shows.
  if (!failed.empty()) return ShowCaptions(CaptionOf(failed.back()));
  registry->ChangeCollider();
  manager->ReloadAllNodeGetTrigger();
  if (manager->GetGameStage() != GameStage::START) manager->SetGameStage(GameStage::START);
  PlayReset();
  if (world().ExistsTag(tags::kNodeWave)) return;
  isRefreshing = false;
  isPlaying = true;
  if (PanelGame* hud = PanelGame::Instance()) hud->isReseting = false;
  // The test ripple is placed as the player's is: its own verdict has not been asked yet.
  manager->judgeIsOn = false;
  eng::GameObject* ripple = world().Instantiate(manager->perNodeWave.name, answer->position());
  if (ripple && !registry->hasReflector && !registry->hasMuffler) manager->NodeDistance(ripple->position());
}

void PanelCreator::PlayReset() {
  ManagerGame* manager = ManagerGame::Instance();
  SceneSeting* registry = SceneSeting::Instance();
  if (manager) manager->CreatorAddRTORWT();
  if (!registry || !world().ExistsTag(tags::kNodeReflector)) return;
  for (const eng::ObjectRef& entry : registry->allNodeR)
    if (auto* reflector = entry ? entry->GetComponent<NodeReflector>() : nullptr) reflector->wuxianR = false;
}

}  // namespace game
