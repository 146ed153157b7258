/*
 * Holds what the trigger colliders share: the size check, the world centre and the layer names
 * turned into bits. OnCreate checks the size, then hands the collider to the world's
 * TriggerSystem, which calls ResolveLayers when it samples it.
 */
#include "platform/physics/collider.h"

#include <cmath>
#include <string>

#include "platform/log.h"
#include "platform/object.h"
#include "platform/physics/trigger_system.h"

namespace eng {

void Collider::SetRadius(float newRadius) {
  if (!(std::isfinite(newRadius) && newRadius >= 0)) {
    LogError(TypeName() + " on " + object().name() + ": refused radius " + std::to_string(newRadius));
    return;
  }
  // Stays set until the trigger system next samples this collider; an equal value is no step.
  if (newRadius != radius) radiusStepped_ = true;
  radius = newRadius;
}

Vec3 Collider::WorldCenter() const { return object().position() + object().worldScale() * center; }

std::string Collider::SizeProblem() const {
  return std::isfinite(radius) && radius >= 0 ? std::string() : "radius must be a number of at least 0";
}

bool Collider::ResolveLayers() {
  if (layersResolved_ && layer == resolvedLayer_ && meets == resolvedMeets_) return false;
  layerBit_ = physics::LayerBit(layer);
  meetsMask_ = physics::LayerMask(meets);
  resolvedLayer_ = layer;
  resolvedMeets_ = meets;
  // The first resolve reports no change, as there were no earlier bits to differ from.
  bool changed = layersResolved_;
  layersResolved_ = true;
  return changed;
}

void Collider::OnCreate() {
  if (std::string problem = SizeProblem(); !problem.empty()) {
    LogError(TypeName() + " on " + object().name() + ": " + problem + "; the collider is switched off");
    enabled = false;
  }
  // Tracked even when switched off, since `enabled` is read anew at each sample.
  if (TriggerSystem* triggers = TriggerSystem::Of(world())) triggers->Track(*this);
}

}  // namespace eng
