/*
 * Creates a ripple for an emitting node and finds that node again from the ripple; the link
 * between the two is kept in the ripple's NodeWave.
 */
#include "core/ripple_emission.h"

#include "core/node_wave.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

eng::GameObject* EmitRipple(eng::GameObject& emitter, const eng::TemplateRef& source, float relativeSpeed) {
  eng::GameObject* ripple = emitter.world().Instantiate(source.name, emitter.position());
  if (!ripple) return nullptr;
  // A template without NodeWave still yields a ripple, but EmitterOf then returns nullptr for it.
  if (auto* wave = ripple->GetComponent<NodeWave>()) {
    wave->SetFrom(&emitter);
    wave->scaleSpeed += relativeSpeed;
  }
  return ripple;
}

const eng::GameObject* EmitterOf(const eng::GameObject& ripple) {
  auto* wave = ripple.GetComponent<NodeWave>();
  return wave ? wave->GetFrom() : nullptr;
}

}  // namespace game
