/*
 * Both components push a sideways force onto the particle system of their own object, timed by
 * counters that run down with the frame's delta time. The first-frame hooks load the counters and
 * look the particle system up, so Step depends on them having run. From then on each Step counts
 * down and sets the force through SetWind.
 */
#include "ui/wind_particles.h"

#include "platform/anim/tweens.h"
#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {

constexpr float kDriftRight = 0.33f;
constexpr float kDriftLeft = -0.3f;
constexpr double kForestSlide = 3;
constexpr float kForestSlideX = 3;

void SetWind(eng::Handle<eng::ParticleSystem>& ps, float x) {
  if (eng::ParticleSystem* system = ps.get()) system->SetConstantForceX(x);
}

}  // namespace

void Particle::OnFirstFrame() {
  countTimer = 0;
  countTime = 8;
  aTimer = 4;
  aTime = 8;
  ps = object().GetComponent<eng::ParticleSystem>();
}

void Particle::Step() {
  const float dt = static_cast<float>(world().time().deltaTime);
  if (countTimer > 0) countTimer -= dt;
  if (countTimer <= 0) {
    SetWind(ps, kDriftRight);
    countTimer = countTime;
  }
  // This timer is handled second, so if both ran out in one long frame the left wind would stand.
  if (aTimer > 0) aTimer -= dt;
  if (aTimer <= 0) {
    SetWind(ps, kDriftLeft);
    aTimer = aTime;
  }
}

void ForestParticle::OnFirstFrame() {
  countTimer = countTime = aTimer = aTime = 6;
  ps = object().GetComponent<eng::ParticleSystem>();
}

void ForestParticle::Step() {
  const float dt = static_cast<float>(world().time().deltaTime);
  if (c) {
    countTimer -= dt;
    if (countTimer > countTime * 0.5f) SetWind(ps, temppp);
    if (countTimer < countTime * 0.5f) SetWind(ps, -temppp);
    if (countTimer < 0) {
      SetWind(ps, 0);
      a = true;
      c = false;
      countTimer = countTime;
    }
  }
  // Tested after the c half, so the step that ends that half also starts this one and overwrites
  // its zero force. In the other direction c is read again only in the next step, which leaves the
  // zero in place for a frame.
  if (a) {
    aTimer -= dt;
    if (aTimer > aTime * 0.5f) SetWind(ps, -temppp);
    if (aTimer < aTime * 0.5f) SetWind(ps, temppp);
    if (aTimer < 0) {
      SetWind(ps, 0);
      a = false;
      c = true;
      aTimer = aTime;
    }
  }
}

void ForestParticle::moveleft() {
  const eng::Vec3 p = object().position();
  // The target is x = 3 itself, not a distance; y and z stay as read at the call.
  eng::tween::Move(object(), {kForestSlideX, p.y, p.z}, kForestSlide, eng::TweenOptions{}.WithEase(eng::Ease::Linear));
}

void ForestParticle::moveright() {
  const eng::Vec3 p = object().position();
  eng::tween::Move(object(), {-kForestSlideX, p.y, p.z}, kForestSlide, eng::TweenOptions{}.WithEase(eng::Ease::Linear));
}

RS_REGISTER_COMPONENT(Particle, "Particle") {}

RS_REGISTER_COMPONENT(ForestParticle, "ForestParticle") {
  t.Method("moveleft", &ForestParticle::moveleft);
  t.Method("moveright", &ForestParticle::moveright);
}

}  // namespace game
