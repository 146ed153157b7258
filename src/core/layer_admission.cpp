/*
 * Decides whether a ripple entering a use layer counts as a hit and whether the root shows its
 * opening state. FactsAbout gathers what the scene knows: the ripple's tags and whether it is the
 * one remembered by a reflector or weaver on this layer or the two objects above. AdmitHit turns
 * these facts into the decision without touching a scene object, so a new rule needs its fact
 * collected first.
 */
#include "core/layer_admission.h"

#include "core/data_names.h"
#include "core/layer_family.h"
#include "core/node_reflector.h"
#include "core/node_weaver.h"
#include "platform/object.h"

namespace game {

namespace {

bool Is(const eng::GameObject& ripple, const eng::ObjectRef& ref) { return &ripple == ref.get(); }

// A fact is written only where a component of this kind exists; otherwise it keeps its value,
// which is false or the result of an earlier call for another kind.
template <class Kind>
void EmittedFacts(const eng::GameObject& layer, const eng::GameObject& ripple, RippleFacts& facts) {
  if (Kind* own = layer.GetComponent<Kind>()) facts.emittedHere = Is(ripple, own->newNodeWave);
  if (Kind* parent = KindOnParentLayer<Kind>(layer)) facts.emittedByParent = Is(ripple, parent->newNodeWave);
  if (Kind* grandparent = KindOnGrandparentLayer<Kind>(layer))
    facts.emittedByGrandparent = Is(ripple, grandparent->newNodeWave);
}

}  // namespace

Admission AdmitHit(int layer, LayerKind kind, const RippleFacts& r) {
  const bool anyRipple = r.playRipple || r.demoRipple;
  // The first layer looks at the tags alone. A demonstration ripple gives {true, false}: it is
  // admitted, but the root shows no opening.
  if (layer == 1) return {anyRipple, r.playRipple};
  if (r.openedLayerAbove) return {};
  // The grandparent's ripple blocks only on layer 3; on layer 2 that fact is ignored.
  const bool emittedAbove = r.emittedHere || r.emittedByParent || (layer == 3 && r.emittedByGrandparent);
  switch (kind) {
    // A demonstration ripple can open a deeper reflector layer too, again without the opening
    // state.
    case LayerKind::Reflector: return {anyRipple && !emittedAbove, r.playRipple};
    case LayerKind::Weaver:
      if (layer == 2) return {r.playRipple && !emittedAbove && !r.reachedParent, true};
      // A third weaver layer tests no tag and not its own ripple.
      return {!r.emittedByParent && !r.emittedByGrandparent && !r.reachedParent && !r.reachedGrandparent, true};
    // Below the first layer these kinds refuse demonstration ripples and ask nothing about who
    // emitted the ripple.
    case LayerKind::SoundOrMuffler: return {r.playRipple, true};
  }
  return {};
}

// The reflector is tested first, so an object carrying both components counts as a reflector.
LayerKind LayerKindOf(const eng::GameObject& layer) {
  if (layer.GetComponent<NodeReflector>()) return LayerKind::Reflector;
  if (layer.GetComponent<NodeWeaver>()) return LayerKind::Weaver;
  return LayerKind::SoundOrMuffler;
}

RippleFacts FactsAbout(const eng::GameObject& layer, const eng::GameObject& ripple, const eng::Component* collider,
                       const eng::Component* openedAbove) {
  RippleFacts facts;
  facts.playRipple = ripple.CompareTag(tags::kNodeWave);
  facts.demoRipple = ripple.CompareTag(tags::kRandLumo);
  facts.openedLayerAbove = openedAbove && collider == openedAbove;
  EmittedFacts<NodeReflector>(layer, ripple, facts);
  if (layer.GetComponent<NodeWeaver>()) {
    EmittedFacts<NodeWeaver>(layer, ripple, facts);
    if (NodeWeaver* parent = KindOnParentLayer<NodeWeaver>(layer)) facts.reachedParent = Is(ripple, parent->thisGetWave);
    if (NodeWeaver* grandparent = KindOnGrandparentLayer<NodeWeaver>(layer))
      facts.reachedGrandparent = Is(ripple, grandparent->thisGetWave);
  }
  return facts;
}

std::string_view OpeningStateFor(int layersFromHere) {
  // The clamp keeps the index within 0 to 2: a count of 0 uses the first state and a count of 5
  // the third.
  return kLayerOpeningStates[static_cast<std::size_t>(std::clamp(layersFromHere, 1, 3) - 1)];
}

}  // namespace game
