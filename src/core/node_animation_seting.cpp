/*
 * Schedules the demonstration of a stage's melody. NodeAnimationPlay starts one waiting routine
 * for each expected time of each node, and when a wait ends the routine hands the node's animator
 * the lead-in, a running index and the exact due time. The routines share curPlayGoud, so the
 * index follows the order in which the waits end.
 */
#include "core/node_animation_seting.h"

#include "core/manager_game.h"
#include "core/new_touch.h"
#include "core/node_animator.h"
#include "core/scene_seting.h"
#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

void NodeAnimationSeting::OnFirstFrame() {
  SceneSeting* registry = SceneSeting::Instance();
  StopTimes = registry && registry->hasInText ? 5.5f : 3.0f;
}

void NodeAnimationSeting::NodeAnimationPlay() {
  // Set to zero even when the demonstration is then refused, so that numbering starts afresh.
  curPlayGoud = 0;
  ManagerGame* manager = ManagerGame::Instance();
  SceneSeting* registry = SceneSeting::Instance();
  if (!manager || !registry) return;
  const GameStage stage = manager->GetGameStage();
  if (stage != GameStage::LISTEN && stage != GameStage::START) return;
  // Taken once for all notes, so their due times keep the melody's spacing however the frames
  // fall.
  const double start = world().time().time;
  for (const eng::ObjectRef& node : registry->allNode) {
    if (!node) continue;
    auto* record = node->GetComponent<NewTouch>();
    if (!record) continue;
    for (float t : record->rightTimes) StartRoutine(WaitPlayGroudAction(node, t, start));
  }
}

eng::Routine NodeAnimationSeting::WaitPlayGroudAction(eng::ObjectRef node, float time, double start) {
  co_await eng::Wait(time);
  SceneSeting* registry = SceneSeting::Instance();
  if (!node || !registry) co_return;
  // Read before the increase below: with three notes they get 0, 1 and 2, and the counter stops at
  // 3. NodeAnimator recognises the last note by nodePlayCount - 1, here 2.
  const int index = curPlayGoud;
  if (auto* animator = node->GetComponent<NodeAnimator>()) animator->NodeShowAnimation(StopTimes, index, start + time);
  if (registry->nodePlayCount > static_cast<float>(curPlayGoud)) curPlayGoud += 1;
}

RS_REGISTER_COMPONENT(NodeAnimationSeting, "NodeAnimationSeting") {
  t.Field("a", &NodeAnimationSeting::a);
  t.Field("AccelerationDown", &NodeAnimationSeting::AccelerationDown);
  t.Field("nodeGradientTime", &NodeAnimationSeting::nodeGradientTime);
}

}  // namespace game
