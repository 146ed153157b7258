/*
 * Plays the endless mode's demonstration and then hands the stage to the player. PutRandWave
 * starts a wave at the registry's preferred point, RandListenOver captures what the nodes did, and
 * RandBgSideOut waits for the panel animation, stores the data and reloads the level. randIsOn
 * spans the last two, so one demonstration is captured once. The stage can vanish during a wait,
 * so the routines look up what they need again afterwards.
 */
#include "core/manager_game.h"
#include "core/data_names.h"
#include "core/new_touch.h"
#include "core/node_wave.h"
#include "core/scene_seting.h"
#include "endless/endless_generator.h"
#include "platform/anim/animation_wait.h"
#include "platform/anim/animator.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {

eng::Animator* HudAnimator(eng::World& world) {
  eng::GameObject* hud = world.FindWithTag(tags::kPanelGame);
  return hud ? hud->GetComponent<eng::Animator>() : nullptr;
}

}  // namespace

eng::Routine ManagerGame::PutRandWave() {
  co_await eng::Wait(4);
  // The endless scene may have been left, or put into play by a retry, meanwhile.
  SceneSeting* registry = SceneSeting::Instance();
  if (!registry || GetGameStage() != GameStage::RANDLISTEN) co_return;
  // Adds the layer uses to whatever RTime already holds, without zeroing it as CreatorAddRTORWT
  // does.
  if (registry->hasReflector) addRT();
  if (registry->hasWeaver) addWT();
  registry->ChangeCollider();
  world().Instantiate(perRandWave.name, registry->preferPoint);
  if (!registry->hasReflector && !registry->hasWeaver) NodeDistance(registry->preferPoint);
}

void ManagerGame::RandListenOver() {
  // The first end signal of a demonstration captures it; the others come too late.
  if (randIsOn) return;
  randIsOn = true;
  if (SceneSeting* registry = SceneSeting::Instance())
    for (const eng::ObjectRef& node : registry->allNode) registry->RandListenNodeRight(node.get());
  // The animation is started before the routine that waits for it to finish.
  if (eng::Animator* hud = HudAnimator(world())) hud->Play(states::kBgSideOut, 0, 0);
  StartRoutine(RandBgSideOut());
}

eng::Routine ManagerGame::RandBgSideOut() {
  // A handle, not a plain pointer, so the test after the wait can tell that the animator was
  // destroyed.
  eng::Handle<eng::Animator> hud = HudAnimator(world());
  if (!hud) co_return;
  co_await eng::AnimationFinished(*hud, std::string(states::kBgSideOut));
  if (!hud) co_return;  // the panel went with its stage
  SceneSeting* registry = SceneSeting::Instance();
  EndlessGenerator* generator = EndlessGenerator::Active();
  if (!registry || !generator) co_return;
  generator->setData();
  randIsOn = false;
  for (const eng::ObjectRef& node : registry->allNode) {
    if (!node) continue;
    // Counted before ResetAttempt and ReloadLevel start the new attempt. Two nodes with 2 and 3
    // right times raise nodePlayCount by 5.
    if (auto* record = node->GetComponent<NewTouch>()) registry->nodePlayCount += static_cast<float>(record->rightTimes.size());
  }
  registry->ResetAttempt();
  registry->editorCanSave = true;
  ReloadLevel();
  // ReloadLevel destroys objects tagged kNodeWave; those tagged kRandLumo have to be removed here.
  for (eng::GameObject* ripple : world().FindAllWithTag(tags::kRandLumo)) world().Destroy(ripple);
}

}  // namespace game
