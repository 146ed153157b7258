#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/physics/collision_layers.h"
#include "platform/physics/shape.h"

namespace eng {

// Base of the trigger colliders. World size = local size x world scale; `center` is an offset
// from the object's position in local units, so it scales too. A collider takes part in
// contacts while it is enabled and its object is active and not being destroyed. Two colliders
// pair only when each one's `meets` names the other's `layer` (see collision_layers.h).
class Collider : public Component {
 public:
  float radius = 0.5f;
  bool enabled = true;
  Vec3 center;
  std::string layer;
  std::vector<std::string> meets{std::string(physics::kEveryLayer)};

  void SetEnabled(bool on) { enabled = on; }
  // A step change made now: a contact it starts is stamped with the sample's time, not with a
  // moment interpolated across the frame. Writing `radius` directly counts as smooth growth.
  // Negative or non-finite values are refused.
  void SetRadius(float newRadius);

  Vec3 WorldCenter() const;
  virtual physics::Shape WorldShape() const = 0;

  // A collider with an impossible size is refused: logged once and switched off.
  void OnCreate() override;

 protected:
  // Empty when the size fields make a shape, else what is wrong with them.
  virtual std::string SizeProblem() const;

 private:
  friend class TriggerSystem;
  // The layer fields as bits, read again whenever the names change; true when they did.
  bool ResolveLayers();
  bool radiusStepped_ = false;
  bool reportedBadShape_ = false;
  uint32_t triggerSlot_ = UINT32_MAX;  // where the world's trigger system keeps this collider
  std::string resolvedLayer_;
  std::vector<std::string> resolvedMeets_;
  bool layersResolved_ = false;
  physics::LayerBits layerBit_ = 0, meetsMask_ = 0;
};

}  // namespace eng
