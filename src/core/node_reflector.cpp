/*
 * Answers a ripple's touch with a fresh ripple and, once the limited uses are spent, picks the
 * ripple that decides the attempt. OnRippleHit filters the contact and branches by use layer,
 * taking one from ManagerGame::RTime for a limited layer. checkHaveUT then surveys the other
 * reflectors and the weavers, and routine a confirms the result after a short wait before the
 * farthest node is marked. The latches isoklast and te only fall during an attempt;
 * resetReflectorDis raises them again.
 */
#include "core/node_reflector.h"

#include "core/add_path.h"
#include "core/data_names.h"
#include "core/intro_fade.h"
#include "core/layer_family.h"
#include "core/manager_game.h"
#include "core/node_parts.h"
#include "core/node_wave.h"
#include "core/node_weaver.h"
#include "core/ripple_emission.h"
#include "core/scene_seting.h"
#include "core/use_time.h"
#include "creator/get_node_use_time.h"
#include "platform/anim/animator.h"
#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {

void Absorb(eng::GameObject& ripple) {
  if (auto* wave = ripple.GetComponent<NodeWave>()) wave->touchReflector();
}

bool ShowsIntroOnItsOwn(const eng::World& world) {
  ManagerGame* manager = ManagerGame::Instance();
  return !(manager && manager->currentLevelName == scenes::kRand) || world.ExistsTag(tags::kPanelCreator);
}

}  // namespace

void NodeReflector::OnCreate() { HideForIntro(object()); }

void NodeReflector::OnFirstFrame() {
  auto* descriptor = object().GetComponent<GetNodeUseTime>();
  if (descriptor && descriptor->useTime == 0) {
    const eng::Vec3 p = object().position();
    object().SetPosition({p.x, p.y, -1});
  }
  wuxianR = false;
  // The field starts as true, which suits an unlimited reflector with no use to spend. A limited
  // layer has to begin as unused, or checkHaveUT on another reflector would count it as spent.
  if (UseLayerOf(object()) != 0) useTimeIsUse = false;
  if (ShowsIntroOnItsOwn(world())) NodeShowAnim();
}

void NodeReflector::NodeShowAnim() { ShowIntro(object(), inDelay); }

void NodeReflector::OnTriggerEnter(const eng::Contact& contact) { OnRippleHit(*contact.other); }

// Keeps only the latest ripple. The layer guard below and the choice of the deciding ripple both
// read this reference, so an emission that bypassed it would go unrecognised.
void NodeReflector::Emit(const eng::TemplateRef& source) {
  newNodeWave = EmitRipple(object(), source, relativeSpeed);
}

// Keeps stacked layers from feeding each other: a ripple just sent out by this layer or one above
// it must not be taken for an arriving one and spend a further use. The match is by object
// identity with each layer's latest ripple.
bool NodeReflector::EmittedOnThisOrAboveLayer(const eng::GameObject& ripple, bool withGrandparent) const {
  if (&ripple == newNodeWave.get()) return true;
  NodeReflector* parent = KindOnParentLayer<NodeReflector>(object());
  if (parent && &ripple == parent->newNodeWave.get()) return true;
  NodeReflector* grandparent = withGrandparent ? KindOnGrandparentLayer<NodeReflector>(object()) : nullptr;
  return grandparent && &ripple == grandparent->newNodeWave.get();
}

void NodeReflector::OnRippleHit(eng::GameObject& ripple) {
  const bool playRipple = ripple.CompareTag(tags::kNodeWave);
  if (!playRipple && !ripple.CompareTag(tags::kRandLumo)) return;
  // A ripple starts at its emitter's centre and so touches it straight away; without this test it
  // would count as a new hit.
  if (EmitterOf(ripple) == &object()) return;
  ManagerGame* manager = ManagerGame::Instance();
  if (!manager) return;
  // Cases 0 and 1 of the switch emit nothing themselves, so a root or first layer reflects only
  // through this branch.
  if (object().GetComponent<AddPath>()) {
    Absorb(ripple);
    Emit(playRipple ? perNodeWave : perRandWave);
  }
  // Tested before this hit's own use is counted: with the budget spent, every reflection
  // designates its ripple.
  SceneSeting* registry = SceneSeting::Instance();
  // With RTime at 1, a first-layer hit fails this test, brings the count to 0 in the switch and
  // leaves the choice to checkHaveUT. A later hit sees 0 and designates here.
  if (manager->RTime == 0 && !(registry && registry->hasMuffler)) {
    manager->LastWeaverW = newNodeWave;
    manager->NodeDistance(object().position());
  }
  switch (UseLayerOf(object())) {
    case 0:
      if (playRipple) PlayFromStart(object().GetComponent<eng::Animator>(), states::kTrigger);
      break;
    case 1: {
      auto* layer = object().GetComponent<UseTime>();
      if (layer && !layer->child) Absorb(ripple);
      manager->RTime -= 1;
      useTimeIsUse = true;
      checkHaveUT();
      break;
    }
    case 2:
      if (!EmittedOnThisOrAboveLayer(ripple, false)) IsUseTimeToDo(ripple);
      break;
    default:
      if (!EmittedOnThisOrAboveLayer(ripple, true)) IsUseTimeToDo(ripple);
      break;
  }
}

void NodeReflector::IsUseTimeToDo(eng::GameObject& ripple) {
  Absorb(ripple);
  // The new ripple must exist before checkHaveUT runs, since that may hand newNodeWave to the
  // manager; in the other order it would name the ripple of an earlier use, or none.
  Emit(ripple.CompareTag(tags::kRandLumo) ? perRandWave : perNodeWave);
  if (ManagerGame* manager = ManagerGame::Instance()) manager->RTime -= 1;
  useTimeIsUse = true;
  checkHaveUT();
}

void NodeReflector::checkHaveUT() {
  ManagerGame* manager = ManagerGame::Instance();
  if (!manager) return;
  const NodeLayers ownNode = LayersOfNode(object());
  // Rebuilt on each check, or entries from earlier checks would pile up. Layers of this same node
  // are not collected, so their unused state does not hold the decision back.
  otherUTNode.clear();
  for (NodeReflector* reflector : world().FindAllOf<NodeReflector>()) {
    eng::GameObject& other = reflector->object();
    if (UseLayerOf(other) == 0) {
      wuxianR = true;
    } else if (&other != &object() && !ownNode.Contains(&other)) {
      otherUTNode.emplace_back(reflector);
    }
  }
  const auto weavers = world().FindAllWithTag(tags::kNodeWeaver);
  if (!weavers.empty()) {
    for (eng::GameObject* weaverObject : weavers) {
      auto* weaver = weaverObject->GetComponent<NodeWeaver>();
      if (weaver && (!weaver->useTimeIsUse || UseLayerOf(*weaverObject) == 0)) isoklast = false;
    }
    if (isoklast) StartRoutine(a());
  }
  if (otherUTNode.empty() && !wuxianR) {
    manager->LastWeaverW = newNodeWave;
    StartRoutine(a());
  }
  if (otherUTNode.empty()) return;
  // With two single-use reflectors and no weaver, the first one used finds the other unspent and
  // lowers its own latch. The second finds the first spent, keeps its latch up and designates its
  // ripple.
  for (const eng::Handle<NodeReflector>& other : otherUTNode)
    if (other && !other->useTimeIsUse) isoklast = false;
  if (isoklast && !wuxianR) {
    manager->LastWeaverW = newNodeWave;
    StartRoutine(a());
  }
}

eng::Routine NodeReflector::a() {
  co_await eng::Wait(0.03);
  ManagerGame* manager = ManagerGame::Instance();
  // The stage can change during the wait, so it is read afresh here.
  if (!manager || manager->GetGameStage() == GameStage::LEVEL) co_return;
  NodeReflector* parent = UseLayerOf(object()) >= 2 ? KindOnParentLayer<NodeReflector>(object()) : nullptr;
  const auto ripples = world().FindAllWithTag(tags::kNodeWave);
  for (eng::GameObject* ripple : ripples) {
    // The ripple just emitted, and the parent layer's on a deeper layer, are expected to be
    // running and do not count as others.
    if (ripple == newNodeWave.get() || (parent && ripple == parent->newNodeWave.get())) continue;
    auto* wave = ripple->GetComponent<NodeWave>();
    if (wave && wave->isTouchMuffler) continue;
    // Once RTime is 0, further ripples no longer lower te, and the farthest node is marked even
    // while they run.
    if (manager->RTime != 0) te = false;
  }
  if (!ripples.empty() && te) manager->NodeDistance(object().position());
}

void NodeReflector::resetReflectorDis() {
  if (UseLayerOf(object()) != 0) useTimeIsUse = false;
  isoklast = true;
  te = true;
}

void NodeReflector::OnPress(const eng::PointerEvent&) {
  if (ManagerGame* manager = ManagerGame::Instance()) manager->picked = true;
}

void NodeReflector::OnRelease(const eng::PointerEvent&) {
  if (!world().ExistsTag(tags::kNodeWave)) StartRoutine(ManagerGame::waitPick());
}

RS_REGISTER_COMPONENT(NodeReflector, "NodeReflector") {
  t.Field("relativeSpeed", &NodeReflector::relativeSpeed);
  t.Field("perNodeWave", &NodeReflector::perNodeWave);
  t.Field("perRandWave", &NodeReflector::perRandWave);
  t.Method("NodeShowAnim", &NodeReflector::NodeShowAnim);
}

}  // namespace game
