/*
 * Sounds a node's note when a ripple reaches it, and ends the attempt once the deciding ripple
 * arrives at the marked node. OnTriggerEnter passes ripples to OnRippleHit, which sorts them by
 * game stage and use layer; EndCheck then tests the mark and the ripple and starts a short routine
 * that calls the manager. The intro is split in two: OnCreate hides what NodeShowAnim later fades
 * in, and both depend on the same fresh-stage flag.
 */
#include "core/node_sound.h"

#include "core/add_path.h"
#include "core/data_names.h"
#include "core/manager_game.h"
#include "core/node_wave.h"
#include "core/node_audio.h"
#include "core/node_parts.h"
#include "core/scene_seting.h"
#include "core/use_time.h"
#include "creator/get_node_use_time.h"
#include "platform/anim/path_mover.h"
#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/world.h"
#include "ui/manager_ui.h"
#include "ui/panel_game.h"

namespace game {

namespace {

// The shadow under the node's root that belongs to a use layer (1 to 3).
std::string_view ShadowPathOf(int layer) { return kLayerShadowPaths[static_cast<std::size_t>(layer - 1)]; }

// False without a ManagerUI, in which case nothing is hidden and no fade is started.
bool FreshStage() {
  ManagerUI* ui = ManagerUI::Instance();
  return ui && ui->isFristTimeGameIn;
}

void SetChildActive(eng::GameObject& parent, std::string_view path, bool active) {
  if (eng::GameObject* child = parent.Find(path)) child->SetActive(active);
}

void DestroyChild(eng::GameObject& parent, std::string_view path) {
  if (eng::GameObject* child = parent.Find(path)) parent.world().Destroy(child);
}

}  // namespace

void NodeSound::OnCreate() {
  if (!FreshStage()) return;
  const int layer = UseLayerOf(object());
  if (layer == 0) {
    FadeMaterial(object().Find(paths::kInNode), 0, 0);
    FadeMaterial(object().Find(paths::kInNodeShadow), 0, 0);
    SetChildActive(object(), paths::kNodeNo1, false);
    SetChildActive(object(), paths::kNodeNo1Shadow, false);
    return;
  }
  FadeMaterial(&object(), 0, 0);
  // Layer 0 must have returned by now: ShadowPathOf indexes with layer - 1, so layer 1 reads entry
  // 0, while 0 would wrap to a huge index.
  FadeMaterial(object().Root()->Find(ShadowPathOf(layer)), 0, 0);
}

void NodeSound::OnFirstFrame() {
  auto* descriptor = object().GetComponent<GetNodeUseTime>();
  if (descriptor && descriptor->useTime == 0) {
    const eng::Vec3 p = object().position();
    object().SetPosition({p.x, p.y, -1});
  }
  ManagerGame* manager = ManagerGame::Instance();
  const bool endless = manager && manager->currentLevelName == scenes::kRand;
  if (!endless || world().ExistsTag(tags::kPanelCreator)) NodeShowAnim();
}

void NodeSound::NodeShowAnim() {
  ManagerGame* manager = ManagerGame::Instance();
  SceneSeting* registry = SceneSeting::Instance();
  // Outside editor mode, hasInText makes the fade start at 3.5 s and, as it lasts 2 s, end at 5.5
  // s. With the default delay of 1 it ends at 3 s.
  if (!(manager && manager->EditorMode) && registry && registry->hasInText) inDelay = 3.5f;
  const int layer = UseLayerOf(object());
  // The layers of a node share the root's animator, so a hit on whichever layer pulses the whole
  // node.
  eng::GameObject* owner = layer == 0 ? &object() : ManagerGame::GetRootObject(&object());
  animator = owner->GetComponent<eng::Animator>();
  if (FreshStage()) {
    FadeIntroIn();
  } else if (layer == 0) {
    DestroyChild(object(), paths::kInNode);
    DestroyChild(object(), paths::kInNodeShadow);
  }
}

void NodeSound::FadeIntroIn() {
  const int layer = UseLayerOf(object());
  if (layer == 0) {
    // The tween can outlive the component, so the callback holds a handle and tests it instead of
    // capturing this. Only the node's fade carries the callback; the shadow's has the same delay
    // and length, and one swap serves both.
    eng::Handle<NodeSound> self(this);
    FadeMaterial(object().Find(paths::kInNode), 1, 2, eng::TweenOptions().Delay(inDelay).OnComplete([self] {
      if (NodeSound* sound = self.get()) sound->OnIntroShown();
    }));
    FadeMaterial(object().Find(paths::kInNodeShadow), 1, 2, eng::TweenOptions().Delay(inDelay));
    return;
  }
  FadeMaterial(&object(), 1, 2, eng::TweenOptions().Delay(inDelay));
  FadeMaterial(object().Root()->Find(ShadowPathOf(layer)), 1, 2, eng::TweenOptions().Delay(inDelay));
}

void NodeSound::OnIntroShown() {
  SetChildActive(object(), paths::kNodeNo1, true);
  SetChildActive(object(), paths::kNodeNo1Shadow, true);
  DestroyChild(object(), paths::kInNode);
  DestroyChild(object(), paths::kInNodeShadow);
}

// Only ripples carry moving trigger bodies where this game was designed, so nodes never met one
// another there; here the collider layers keep nodes apart, but a collider left on the default
// layer pairs with everything, and a neighbour or a sibling layer must not count.
void NodeSound::OnTriggerEnter(const eng::Contact& contact) {
  if (!contact.other->GetComponent<NodeWave>()) return;
  OnRippleHit(*contact.other, contact.otherCollider);
}

void NodeSound::Pulse() {
  eng::Animator* pulsing = animator.get();
  // The handle is empty until NodeShowAnim has run, so an earlier hit gives no pulse.
  if (!pulsing) return;
  if (pulsing->CurrentStateName(0) == states::kTrigger) {
    pulsing->Play(states::kTrigger, 0, 0);
  } else {
    pulsing->Play(states::kTrigger, -1, 0);
  }
}

void NodeSound::OnRippleHit(eng::GameObject& ripple, eng::Component* rippleCollider) {
  ManagerGame* manager = ManagerGame::Instance();
  if (!manager) return;
  const GameStage stage = manager->GetGameStage();
  const bool hasPath = object().GetComponent<AddPath>() != nullptr;
  const int layer = UseLayerOf(object());
  // The ripple that opened a second or third layer may still be touching it. Ruling out its
  // collider keeps one passing ripple from sounding the layer it has just opened.
  const bool deepLayerOpen = (layer == 2 || layer == 3) && rippleCollider != OpeningRippleOf(object());
  if (stage == GameStage::RANDLISTEN) {
    if (!ripple.CompareTag(tags::kRandLumo)) return;
    Pulse();
    if (hasPath) {
      Play();
      if (layer == 0) Pulse();
      EndCheck(ripple, true);
    }
    if (deepLayerOpen) {
      Play();
      EndCheck(ripple, true);
    }
    return;
  }
  if (stage != GameStage::START && stage != GameStage::END) return;
  // In the END stage, ripples still spreading keep sounding notes, but they skip EndCheck and so
  // cannot ask for a second verdict.
  const bool judged = stage == GameStage::END;
  if (ripple.CompareTag(tags::kNodeWave) && hasPath) {
    Play();
    if (layer == 0) Pulse();
    if (!judged) EndCheck(ripple, false);
  }
  if (deepLayerOpen) {
    Play();
    if (!judged) EndCheck(ripple, false);
  }
}

// Ends the attempt only on the node marked by isDis; a hit on an unmarked node stops at the first
// test.
void NodeSound::EndCheck(eng::GameObject& ripple, bool endless) {
  ManagerGame* manager = ManagerGame::Instance();
  SceneSeting* registry = SceneSeting::Instance();
  if (!isDis || !manager || !registry) return;
  const bool plainStage = !registry->hasReflector && !registry->hasWeaver && !registry->hasMuffler;
  // On a stage without reflectors, weavers and mufflers, whichever ripple reaches the marked node
  // will do. Elsewhere it must be the one held in LastWeaverW, which reflectors set when their
  // last use is spent.
  if (manager->LastWeaverW.get() != &ripple && !plainStage) return;
  // A moving node can lose its place as the farthest between marking and arrival. If the recheck
  // fails, the distances are taken again from this ripple and the attempt goes on. The mover may
  // sit on the root, which is why a layer looks there too.
  const bool onPath = object().GetComponent<eng::PathMover>() || object().Root()->GetComponent<eng::PathMover>();
  if (onPath && !manager->TriggerNodeDis(ripple.position(), &object())) {
    manager->NodeDistance(ripple.position());
    return;
  }
  StartRoutine(endless ? Randw() : w());
}

eng::Routine NodeSound::w() {
  co_await eng::Wait(0.1);
  PanelGame* hud = PanelGame::Instance();
  // A reset or a return may have begun during the 0.1 s wait; a verdict now would land on an
  // attempt already being abandoned.
  if (hud && (hud->isReseting || hud->isBacking)) co_return;
  if (ManagerGame* manager = ManagerGame::Instance()) manager->Judge();
}

eng::Routine NodeSound::Randw() {
  co_await eng::Wait(0.1);
  if (ManagerGame* manager = ManagerGame::Instance()) manager->RandListenOver();
}

void NodeSound::Play() { PlaySound(object()); }

void NodeSound::OnPress(const eng::PointerEvent&) {
  if (ManagerGame* manager = ManagerGame::Instance()) manager->picked = true;
}

void NodeSound::OnRelease(const eng::PointerEvent&) { StartRoutine(ManagerGame::waitPick()); }

RS_REGISTER_COMPONENT(NodeSound, "NodeSound") {
  t.Field("nodeAnim", &NodeSound::nodeAnim);
  t.Field("shadowAnim", &NodeSound::shadowAnim);
  t.Field("node", &NodeSound::node);
  t.Field("shadow", &NodeSound::shadow);
}

}  // namespace game
