/*
 * Runs a node that reacts to one ripple. On a fresh stage entry the body and its shadow are made
 * transparent at creation and faded in from the first frame; otherwise both steps are skipped
 * together, leaving the looks as they are. A touching ripple leads to sound, trigger shutdown,
 * report to the manager and animation, in that order.
 */
#include "core/bad_node.h"

#include "core/data_names.h"
#include "core/intro_fade.h"
#include "core/manager_game.h"
#include "core/node_audio.h"
#include "core/node_parts.h"
#include "core/scene_seting.h"
#include "platform/anim/animator.h"
#include "platform/component_type.h"
#include "platform/object.h"

namespace game {

void BadNode2::OnCreate() {
  if (!StageEnteredFresh()) return;
  FadeMaterial(object().Find(paths::kNodeNo1), 0, 0);
  FadeMaterial(object().Find(paths::kNodeNo1Shadow), 0, 0);
}

void BadNode2::OnFirstFrame() {
  SceneSeting* registry = SceneSeting::Instance();
  // Has to come before the fades below, which read inDelay. With the default of 1 the fade ends at
  // 1 + 2 = 3; with 3.5 it ends at 5.5.
  if (registry && registry->hasInText) inDelay = 3.5f;
  if (!StageEnteredFresh()) return;
  FadeMaterial(object().Find(paths::kNodeNo1), 1, 2, eng::TweenOptions().Delay(inDelay));
  FadeMaterial(object().Find(paths::kNodeNo1Shadow), 1, 2, eng::TweenOptions().Delay(inDelay));
}

void BadNode2::OnTriggerEnter(const eng::Contact& contact) { OnRippleHit(*contact.other); }

void BadNode2::OnRippleHit(eng::GameObject& ripple) {
  if (!ripple.CompareTag(tags::kNodeWave)) return;
  Play();
  // Inert for the rest of the attempt: a second ripple passes silently.
  SetTriggerEnabled(object(), false);
  // Without a manager only the report is dropped; the animation below still plays.
  if (ManagerGame* manager = ManagerGame::Instance()) manager->OnBadNode();
  PlayFromStart(object().GetComponent<eng::Animator>(), states::kNodeBadTrigger);
}

void BadNode2::Play() { PlaySound(object()); }

void BadNode2::NodeAnimationInTouch() {
  Play();
  PlayFromStart(object().GetComponent<eng::Animator>(), states::kTrigger);
}

void BadNode2::OnPress(const eng::PointerEvent&) {
  // The same flag ExtendCanMove raises on a press.
  if (ManagerGame* manager = ManagerGame::Instance()) manager->picked = true;
}

void BadNode2::OnRelease(const eng::PointerEvent&) { StartRoutine(ManagerGame::waitPick()); }

RS_REGISTER_COMPONENT(BadNode2, "BadNode2") { t.Method("NodeAnimationInTouch", &BadNode2::NodeAnimationInTouch); }

}  // namespace game
