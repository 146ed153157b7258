#pragma once
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/render/particle_system.h"

namespace game {

// Drifting particles: the sideways wind flips between +0.33 and -0.3 every 4 s, starting with
// +0.33 in the first frame.
class Particle : public eng::Component {
 public:
  eng::Handle<eng::ParticleSystem> ps;
  float countTimer = 0, countTime = 8, aTimer = 4, aTime = 8;

  void OnFirstFrame() override;
  void Step() override;
};

// The forest wind: +w, -w, -w, +w for a quarter of its 12 s cycle each (w = temppp), with one
// still frame where the cycle starts again. Scene data can slide the emitter sideways.
class ForestParticle : public eng::Component {
 public:
  eng::Handle<eng::ParticleSystem> ps;
  float countTimer = 6, countTime = 6, aTimer = 6, aTime = 6;
  bool a = false, c = true;
  float temppp = 1;

  void OnFirstFrame() override;
  void Step() override;
  void moveleft();
  void moveright();
};

}  // namespace game
