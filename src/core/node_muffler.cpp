/*
 * Ends an attempt, or the endless demonstration, when a ripple touches the muffler. OnTriggerEnter
 * hands the contact to OnRippleHit, which stops the ripple first and informs the manager second.
 * That order matters on a layered muffler, where the search for another running ripple must no
 * longer find the stopped one.
 */
#include "core/node_muffler.h"

#include "core/data_names.h"
#include "core/intro_fade.h"
#include "core/manager_game.h"
#include "core/node_parts.h"
#include "core/node_wave.h"
#include "core/use_time.h"
#include "creator/get_node_use_time.h"
#include "platform/anim/animator.h"
#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/physics/collider.h"
#include "platform/world.h"

namespace game {

namespace {

// A ripple still running: the stopped one has just lost its collider, absorbed ones are hidden.
bool AnotherRippleRuns(const eng::World& world) {
  for (eng::GameObject* ripple : world.FindAllWithTag(tags::kNodeWave)) {
    eng::Collider* collider = TriggerOf(*ripple);
    if (collider && collider->enabled) return true;
  }
  return false;
}

}  // namespace

void NodeMuffler::OnCreate() { HideForIntro(object()); }

void NodeMuffler::OnFirstFrame() {
  auto* descriptor = object().GetComponent<GetNodeUseTime>();
  if (descriptor && descriptor->useTime == 0) {
    // The depth NodeT::CreateNode also gives a node without layers; x and y stay as placed.
    const eng::Vec3 p = object().position();
    object().SetPosition({p.x, p.y, -1});
  }
  isThisWave = true;
  ManagerGame* manager = ManagerGame::Instance();
  if (!(manager && manager->currentLevelName == scenes::kRand) || world().ExistsTag(tags::kPanelCreator))
    NodeShowAnim();
}

void NodeMuffler::NodeShowAnim() { ShowIntro(object(), inDelay); }

void NodeMuffler::OnTriggerEnter(const eng::Contact& contact) { OnRippleHit(*contact.other); }

void NodeMuffler::OnRippleHit(eng::GameObject& ripple) {
  const bool playRipple = ripple.CompareTag(tags::kNodeWave);
  if (!playRipple && !ripple.CompareTag(tags::kRandLumo)) return;
  ManagerGame* manager = ManagerGame::Instance();
  auto* wave = ripple.GetComponent<NodeWave>();
  if (!manager || !wave) return;
  wave->touchMuffler();
  // A demonstration ripple leaves here, so neither the layer nor isThisWave has a say in ending
  // the demonstration.
  if (!playRipple) return manager->RandListenOver();
  if (UseLayerOf(object()) == 0) {
    PlayFromStart(object().GetComponent<eng::Animator>(), states::kTrigger);
    manager->OnNodeMuffler();
    return;
  }
  // With two ripples out, the first hit finds the other's collider enabled and lowers the flag, so
  // no verdict is asked for. The flag stays down for later hits too, until ResetMuffler.
  if (AnotherRippleRuns(world())) isThisWave = false;
  if (isThisWave) manager->OnNodeMuffler();
}

void NodeMuffler::OnPress(const eng::PointerEvent&) {
  if (ManagerGame* manager = ManagerGame::Instance()) manager->picked = true;
}

void NodeMuffler::OnRelease(const eng::PointerEvent&) { StartRoutine(ManagerGame::waitPick()); }

RS_REGISTER_COMPONENT(NodeMuffler, "NodeMuffler") { t.Method("NodeShowAnim", &NodeMuffler::NodeShowAnim); }

}  // namespace game
