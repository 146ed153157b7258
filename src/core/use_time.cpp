/*
 * Runs the layers of a layered node, which open one after another. A contact reaches OnRippleHit,
 * AdmitHit decides whether it counts, and a hit that uses up the count goes on to Open, which arms
 * the child layer through addC. Step watches the manager's reset flag and brings the layers back
 * to their starting state.
 */
#include "core/use_time.h"

#include "core/data_names.h"
#include "core/layer_admission.h"
#include "core/manager_game.h"
#include "core/node_parts.h"
#include "core/node_sound.h"
#include "platform/anim/animator.h"
#include "platform/component_type.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/sound/audio_source.h"

namespace game {

namespace {

eng::Animator* RootAnimator(const eng::ObjectRef& root, eng::GameObject& layer) {
  // Falls back to the layer's own root while rootTransform is still empty, as it is before the
  // first frame.
  eng::GameObject* node = root ? root.get() : layer.Root();
  return node->GetComponent<eng::Animator>();
}

UseLayer* LayerOn(const eng::ObjectRef& object) { return object ? object->GetComponent<UseLayer>() : nullptr; }

}  // namespace

void UseLayer::OnFirstFrame() {
  rootTransform = object().Root();
  // Every layer of a sound node sounds the first layer's note; first-frame hooks run parents
  // first, so the third layer copies what the second has just taken.
  if (layer_ == 1 || !object().GetComponent<NodeSound>() || !object().parent()) return;
  auto* own = object().GetComponent<eng::AudioSource>();
  auto* above = object().parent()->GetComponent<eng::AudioSource>();
  if (own && above) own->clip = above->clip;
}

void UseLayer::OnTriggerEnter(const eng::Contact& contact) { OnRippleHit(*contact.other, contact.otherCollider); }

void UseLayer::OnRippleHit(eng::GameObject& ripple, eng::Component* rippleCollider) {
  const LayerKind kind = LayerKindOf(object());
  // c goes along so that the decision can take into account the ripple that opened the layer
  // above.
  const Admission admission = AdmitHit(layer_, kind, FactsAbout(object(), ripple, rippleCollider, c.get()));
  if (!admission.admitted) return;
  if (layer_ == 2 && kind == LayerKind::SoundOrMuffler) eng::LogDebug("youya----------==");
  useTime -= 1;
  // From a count of 1 the hit leaves 0 and the layer opens. From 2 it leaves 1, and the layer
  // waits for another hit.
  if (useTime == 1) return;
  Open(ripple, rippleCollider, admission.showsOpening);
}

int UseLayer::LayersFromHere() const {
  int layers = 1;
  // Counts this layer and those below it: 3 from the first of three, 1 from the last. The limit
  // also ends the walk if the child references form a loop.
  for (UseLayer* next = LayerOn(child); next && layers < 3; next = LayerOn(next->child)) ++layers;
  return layers;
}

void UseLayer::Open(eng::GameObject&, eng::Component* rippleCollider, bool showOpening) {
  SetTriggerEnabled(object(), false);
  if (showOpening) {
    if (eng::Animator* animator = RootAnimator(rootTransform, object()))
      animator->Play(OpeningStateFor(LayersFromHere()), -1, 0);
  }
  // The cast gives null when the component is missing or no collider; the next layer is then armed
  // without a recorded ripple.
  if (UseLayer* next = LayerOn(child)) next->addC(dynamic_cast<eng::Collider*>(rippleCollider));
}

void UseLayer::addC(eng::Collider* opener) {
  // Recorded before the trigger goes on, so a contact arriving right afterwards already finds c
  // set.
  c = opener;
  SetTriggerEnabled(object(), true);
}

void UseLayer::Step() {
  ManagerGame* manager = ManagerGame::Instance();
  // The reset is repeated on each step for as long as the flag stays set.
  if (manager && manager->resetUseT) resetUseTime();
}

void UseLayer::resetUseTime() {
  useTime = 1;
  // Deeper layers stay switched off until addC arms them; only the first layer is ready for hits
  // at once and returns the node to standby.
  if (layer_ != 1) return SetTriggerEnabled(object(), false);
  if (eng::Animator* animator = RootAnimator(rootTransform, object())) animator->Play(states::kStandby, -1, 0);
  SetTriggerEnabled(object(), true);
}

int UseLayerOf(const eng::GameObject& object) {
  auto* layer = object.GetComponent<UseLayer>();
  return layer ? layer->layer() : 0;
}

eng::Collider* OpeningRippleOf(const eng::GameObject& layer) {
  auto* use = layer.GetComponent<UseLayer>();
  // The first layer has no layer above to hand it a ripple, so it is answered with nullptr.
  return use && use->layer() > 1 ? use->c.get() : nullptr;
}

RS_REGISTER_COMPONENT(UseTime, "UseTime") {
  // The members belong to UseLayer, so the pointers are cast to the concrete type being
  // registered.
  t.Field("useTime", static_cast<int UseTime::*>(&UseLayer::useTime));
  t.Field("child", static_cast<eng::ObjectRef UseTime::*>(&UseLayer::child));
}
RS_REGISTER_COMPONENT(UseTime2, "UseTime2") {
  t.Field("useTime", static_cast<int UseTime2::*>(&UseLayer::useTime));
  t.Field("child", static_cast<eng::ObjectRef UseTime2::*>(&UseLayer::child));
}
// No child is registered, as the third layer is the last one.
RS_REGISTER_COMPONENT(UseTime3, "UseTime3") { t.Field("useTime", static_cast<int UseTime3::*>(&UseLayer::useTime)); }

}  // namespace game
