#pragma once
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/render/particle_system.h"

namespace game {

// Emitters that place themselves once against the main view, so a chapter's particles come in
// from the same side whatever the screen's shape.

// Menus: slid left by the view's height beyond 5 units.
class ParticleManage : public eng::Component {
 public:
  eng::Vec3 tempx;
  void OnFirstFrame() override;
};

// Snow: 6 units right of the camera and 6 above the view's top.
class AllSnowParticles : public eng::Component {
 public:
  eng::Vec3 snowPosition, temppo;
  void OnFirstFrame() override;
};

// Stars: at the world origin.
class AllStarParticles : public eng::Component {
 public:
  eng::Vec3 position;
  void OnFirstFrame() override;
};

class StarParticle : public eng::Component {
 public:
  eng::Handle<eng::ParticleSystem> ps;
  void OnFirstFrame() override;
};

// Water: 2 units beyond the view's left edge.
class WaterParticles : public eng::Component {
 public:
  eng::Vec3 position;
  void OnFirstFrame() override;
};

}  // namespace game
