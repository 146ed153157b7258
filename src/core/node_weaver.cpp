/*
 * Answers a ripple by emitting another one and, on a limited layer, by spending one of the
 * manager's shared uses in RTime. After each spent use checkHaveUT looks at the other weavers and
 * the reflectors, and once none of them holds a use back, a() passes this object's position to
 * NodeDistance. Layers of one node are separate components that read each other's newNodeWave and
 * thisGetWave, which keeps one ripple from spending several layers. The flags isoklast and te stay
 * false once cleared, until resetReflectorDis sets them again.
 */
#include "core/node_weaver.h"

#include <sstream>

#include "core/add_path.h"
#include "core/data_names.h"
#include "core/layer_family.h"
#include "core/manager_game.h"
#include "core/node_animation_seting.h"
#include "core/node_parts.h"
#include "core/node_reflector.h"
#include "core/node_wave.h"
#include "core/ripple_emission.h"
#include "core/scene_seting.h"
#include "core/use_time.h"
#include "platform/component_type.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/world.h"
#include "platform/storage/text_safety.h"

namespace game {

namespace {

const char* BoolText(bool value) { return value ? "True" : "False"; }

// Compares identity; a reference that yields null matches no ripple, so callers need no test of
// their own.
bool Is(const eng::GameObject& ripple, const eng::ObjectRef& ref) { return &ripple == ref.get(); }

}  // namespace

void NodeWeaver::OnFirstFrame() {
  wuxianW = false;
  // For a limited weaver false means its use is still to be spent. An unlimited one keeps the
  // default true.
  if (UseLayerOf(object()) != 0) useTimeIsUse = false;
  auto* demonstration = world().FindFirstOf<NodeAnimationSeting>();
  const double gradient = demonstration ? demonstration->nodeGradientTime : 2.0;
  // The first fade takes no time and makes the node invisible, so that the second one can bring it
  // in gradually.
  FadeMaterial(&object(), 0, 0);
  FadeMaterial(&object(), 1, gradient);
}

void NodeWeaver::OnTriggerEnter(const eng::Contact& contact) { OnRippleHit(*contact.other); }

void NodeWeaver::Emit() { newNodeWave = EmitRipple(object(), perNodeWave, relativeSpeed); }

// Layer 2 refuses the last ripple its parent layer emitted or received, and layer 3 also those of
// its grandparent. So if ripple R was the last to reach layer 1, layer 2 does not spend its use on
// R as well.
bool NodeWeaver::Admits(const eng::GameObject& ripple, int layer) const {
  if (Is(ripple, newNodeWave)) return false;
  NodeWeaver* parent = KindOnParentLayer<NodeWeaver>(object());
  if (parent && (Is(ripple, parent->newNodeWave) || Is(ripple, parent->thisGetWave))) return false;
  if (layer < 3) return true;
  NodeWeaver* grandparent = KindOnGrandparentLayer<NodeWeaver>(object());
  return !(grandparent && (Is(ripple, grandparent->newNodeWave) || Is(ripple, grandparent->thisGetWave)));
}

void NodeWeaver::OnRippleHit(eng::GameObject& ripple) {
  if (!ripple.CompareTag(tags::kNodeWave)) return;
  thisGetWave = &ripple;
  // The weaver's own ripple starts inside it and would otherwise set it off again without end.
  // thisGetWave is stored before this return, so it may name that ripple.
  if (EmitterOf(ripple) == &object()) return;
  ManagerGame* manager = ManagerGame::Instance();
  if (!manager) return;
  if (object().GetComponent<AddPath>()) Emit();
  SceneSeting* registry = SceneSeting::Instance();
  // RTime is read before this hit spends anything. A hit that takes it from 1 to 0 does not enter
  // here; it can reach NodeDistance through checkHaveUT instead.
  if (manager->RTime == 0 && !(registry && registry->hasMuffler)) {
    eng::LogDebug("这就对了嘛---2");
    manager->LastWeaverW = newNodeWave;
    manager->NodeDistance(object().position());
  }
  const int layer = UseLayerOf(object());
  // Layer 1 only spends its use in this branch; its ripple comes from the AddPath test above.
  // Higher layers emit in IsUseTimeToDo, and only for a ripple that Admits lets through.
  if (layer == 1) {
    manager->RTime -= 1;
    useTimeIsUse = true;
    checkHaveUT();
  } else if (layer >= 2 && Admits(ripple, layer)) {
    IsUseTimeToDo();
  }
}

void NodeWeaver::IsUseTimeToDo() {
  // Emitting comes first because checkHaveUT may store newNodeWave as the manager's LastWeaverW.
  // RTime is lowered before that call because a() decides by it.
  Emit();
  if (ManagerGame* manager = ManagerGame::Instance()) manager->RTime -= 1;
  useTimeIsUse = true;
  checkHaveUT();
}

void NodeWeaver::checkHaveUT() {
  ManagerGame* manager = ManagerGame::Instance();
  if (!manager) return;
  // The other layers of this node are left out of the list, so their unspent uses do not hold the
  // result back.
  const NodeLayers ownNode = LayersOfNode(object());
  otherUTNode.clear();
  for (NodeWeaver* weaver : world().FindAllOf<NodeWeaver>()) {
    eng::GameObject& other = weaver->object();
    if (UseLayerOf(other) == 0) {
      wuxianW = true;
    } else if (&other != &object() && !ownNode.Contains(&other)) {
      otherUTNode.emplace_back(weaver);
    }
  }
  const auto reflectors = world().FindAllWithTag(tags::kNodeReflector);
  if (!reflectors.empty()) {
    for (eng::GameObject* reflectorObject : reflectors) {
      auto* reflector = reflectorObject->GetComponent<NodeReflector>();
      // One reflector that is unspent or unlimited is enough to clear isoklast, and later calls
      // find it still false.
      if (reflector && (!reflector->useTimeIsUse || UseLayerOf(*reflectorObject) == 0)) isoklast = false;
    }
    if (isoklast) StartRoutine(a());
  }
  // Unlike the reflector, a weaver whose stage has no other limited weaver designates nothing.
  if (otherUTNode.empty()) return;
  for (const eng::Handle<NodeWeaver>& other : otherUTNode) {
    if (!other) continue;
    std::ostringstream line;
    line << "123进来了---" << eng::PrintableForLog(other->object().name()) << "隔开---" << BoolText(other->useTimeIsUse) << "--ge--"
         << BoolText(isoklast);
    eng::LogDebug(line.str());
    if (!other->useTimeIsUse) isoklast = false;
  }
  // Reached only when the stage has other limited weavers. With two of them, one spent and one
  // not, isoklast is false by now and nothing starts here; an unlimited weaver prevents it too,
  // since it can always emit again.
  if (isoklast && !wuxianW) {
    manager->LastWeaverW = newNodeWave;
    StartRoutine(a());
  }
}

eng::Routine NodeWeaver::a() {
  co_await eng::Wait(0.01);
  ManagerGame* manager = ManagerGame::Instance();
  // Manager and stage are looked up after the wait because either may have changed during it.
  if (!manager || manager->GetGameStage() == GameStage::LEVEL) co_return;
  const int layer = UseLayerOf(object());
  NodeWeaver* parent = layer >= 2 ? KindOnParentLayer<NodeWeaver>(object()) : nullptr;
  NodeWeaver* grandparent = layer >= 3 ? KindOnGrandparentLayer<NodeWeaver>(object()) : nullptr;
  const auto ripples = world().FindAllWithTag(tags::kNodeWave);
  for (eng::GameObject* ripple : ripples) {
    // Ripples that belong to this node's own exchange are skipped here and below: its latest
    // emitted and received ones, and those of the layers above it. Muffled ripples are skipped
    // too, as they are already fading out.
    if (Is(*ripple, newNodeWave) || Is(*ripple, thisGetWave)) continue;
    if (parent && Is(*ripple, parent->newNodeWave)) continue;
    if (layer >= 3 && parent && Is(*ripple, parent->thisGetWave)) continue;
    if (grandparent && (Is(*ripple, grandparent->newNodeWave) || Is(*ripple, grandparent->thisGetWave))) continue;
    auto* wave = ripple->GetComponent<NodeWave>();
    if (wave && wave->isTouchMuffler) continue;
    // A remaining ripple blocks the result only while uses are left. With RTime at 1 it clears te
    // and nothing is marked; with RTime at 0 it leaves te alone.
    if (manager->RTime != 0) te = false;
  }
  if (ripples.empty() || !te) co_return;
  eng::LogDebug("得左----6" + eng::PrintableForLog(object().name()));
  manager->NodeDistance(object().position());
}

void NodeWeaver::resetReflectorDis() {
  // Makes a limited weaver's use available again; the manager's RTime is not touched here.
  if (UseLayerOf(object()) != 0) useTimeIsUse = false;
  isoklast = true;
  te = true;
}

void NodeWeaver::OnPress(const eng::PointerEvent&) {
  if (ManagerGame* manager = ManagerGame::Instance()) manager->picked = true;
}

void NodeWeaver::OnRelease(const eng::PointerEvent&) {
  // While a tagged ripple is in the world, releasing starts nothing and picked keeps the value
  // OnPress gave it.
  if (!world().ExistsTag(tags::kNodeWave)) StartRoutine(ManagerGame::waitPick());
}

RS_REGISTER_COMPONENT(NodeWeaver, "NodeWeaver") {
  t.Field("relativeSpeed", &NodeWeaver::relativeSpeed);
  t.Field("perNodeWave", &NodeWeaver::perNodeWave);
}

}  // namespace game
