/*
 * Emits particles, ages and moves them, and draws each as a circle. Play checks the settings and
 * restarts the emission clock; each Simulate then advances the living particles before it emits
 * new ones, so a newborn is first drawn at its birth place with age 0. Stop ends only the
 * emission: the particles already out keep moving until their lifetimes run out. Random values
 * come from the system's own generator, so a fixed seed repeats a run given the same settings and
 * steps.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/component_type.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/world_visual.h"

RS_REGISTER_COMPONENT(eng::ParticleSystem, "ParticleSystem") {
  using P = eng::ParticleSystem;
  t.Field("playOnAwake", &P::playOnAwake);
  t.Field("looping", &P::looping);
  t.Field("duration", &P::duration);
  t.Field("emissionRate", &P::emissionRate);
  t.Field("burstCount", &P::burstCount);
  t.Field("maxParticles", &P::maxParticles);
  t.Field("startLifetime", &P::startLifetime);
  t.Field("startSpeed", &P::startSpeed);
  t.Field("startSize", &P::startSize);
  t.Field("startColor", &P::startColor);
  t.Field("colorOverLifetime", &P::colorOverLifetime);
  t.Field("direction", &P::direction);
  t.Field("spread", &P::spread);
  t.Field("emitterSize", &P::emitterSize);
  t.Field("gravity", &P::gravity);
  t.Field("forceOverLifetime", &P::forceOverLifetime);
  t.Field("forceX", &P::forceX);
  t.Field("forceY", &P::forceY);
  t.Field("shape", &P::shape);
  t.Field("seed", &P::seed);
  t.Method("Play", &P::Play);
  t.Method("Stop", &P::Stop);
  t.Method("Clear", &P::Clear);
}

namespace eng {
namespace {

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
// Finite is tested first, and a reversed pair fails, so Uniform can rely on min <= max.
bool Range(Vec2 r, float lowest) { return Finite(r) && r.x >= lowest && r.x <= r.y; }

}  // namespace

void ParticleSystem::OnCreate() {
  // Without a seed one is derived from the object's serial. The multiplier is odd, so serials that
  // differ in their low 32 bits give different seeds.
  SetSeed(seed != 0 ? static_cast<uint32_t>(seed) : static_cast<uint32_t>(object().serial() * 2654435761u));
}

void ParticleSystem::OnActivated() {
  if (!playOnAwake) return;
  // Afresh: what an earlier activation emitted is gone.
  Clear();
  // Play returns at once while playing, which would keep the old clock and skip the opening burst.
  playing_ = false;
  Play();
}

// Returns the first setting that cannot be played, or nothing. Tests such as !(duration > 0) are
// written that way round so that NaN fails them too. Play and Simulate both ask here, because the
// fields are public and can change at any time.
std::optional<std::string> ParticleSystem::Problem() const {
  if (!(duration > 0) || !std::isfinite(duration)) return "duration must be above 0";
  if (!(emissionRate >= 0) || !std::isfinite(emissionRate)) return "emissionRate must be 0 or more";
  if (burstCount < 0) return "burstCount must be 0 or more";
  if (maxParticles < 0 || maxParticles > kMostParticles) return "maxParticles must lie in 0.." + std::to_string(kMostParticles);
  if (!Range(startLifetime, 1e-6f)) return "startLifetime must be [min, max] above 0";
  if (!Range(startSpeed, -1e30f)) return "startSpeed must be [min, max]";
  if (!Range(startSize, 0)) return "startSize must be [min, max] from 0";
  if (!Finite(direction) || !Finite(emitterSize) || !std::isfinite(spread) || !std::isfinite(gravity))
    return "direction, emitterSize, spread and gravity must be finite";
  return std::nullopt;
}

void ParticleSystem::Play() {
  if (playing_) return;
  if (auto problem = Problem()) {
    LogError("ParticleSystem on " + object().name() + ": " + *problem + "; not played");
    return;
  }
  playing_ = true;
  elapsed_ = 0;
  // The fraction of a particle left from an earlier play is dropped, so each play starts alike.
  pendingEmission_ = 0;
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::SetConstantForceX(float value) {
  forceX = Curve::Constant(value);
  forceOverLifetime = true;
}

void ParticleSystem::Simulate(double dt) {
  if (!(dt > 0) || !std::isfinite(dt)) return;
  // Runs even when not playing, so particles live out their time after Stop.
  Advance(static_cast<float>(dt));
  if (!playing_) return;
  // Code may have spoilt a setting since Play.
  if (auto problem = Problem()) {
    LogError("ParticleSystem on " + object().name() + ": " + *problem + "; stopped");
    playing_ = false;
    return;
  }
  Emit(dt);
}

void ParticleSystem::Advance(float dt) {
  for (Particle& p : particles_) p.age += dt;
  // Removed before the motion step, so age / lifetime stays below 1 where the force curves are
  // read.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  for (Particle& p : particles_) {
    Vec2 acceleration{0, -gravity};
    if (forceOverLifetime) {
      float t = p.age / p.lifetime;
      acceleration = acceleration + Vec2{forceX.Evaluate(t), forceY.Evaluate(t)};
    }
    // Velocity is updated first and the new one moves the particle: from rest with gravity 10 and
    // dt 0.1 it becomes -1 and the particle falls 0.1 in that step.
    p.velocity = p.velocity + acceleration * dt;
    p.position = p.position + Vec3{p.velocity.x, p.velocity.y, 0} * dt;
  }
}

// Works out how many particles fall due in the span from start to end, and carries the fraction
// over to the next call. At a rate of 30 and dt 0.02 each call owes 0.6, so the first four calls
// emit 0, 1, 0 and 1.
void ParticleSystem::Emit(double dt) {
  const double start = elapsed_;
  const double end = elapsed_ + dt;
  elapsed_ = end;
  // A single cycle ends emission when it does not loop.
  const double emitEnd = looping ? end : std::min<double>(end, duration);
  double bursts = 0;
  // With duration 2, a step from 1.9 to 2.1 gives ceil(1.05) - ceil(0.95) = 1 burst, and the first
  // step, from 0, also counts one.
  if (looping) {
    // Cycle starts k * duration within [start, end); kept in double, a huge count only fills up.
    bursts = std::ceil(end / duration) - std::ceil(start / duration);
  } else if (start == 0) {
    bursts = 1;
  }
  pendingEmission_ += emissionRate * std::max(0.0, emitEnd - start);
  double owed = std::floor(pendingEmission_);
  pendingEmission_ -= owed;
  double wanted = owed + bursts * burstCount;
  int room = std::max(0, maxParticles - particleCount());
  // Compared as doubles, so a huge count is never cast to int. What does not fit under
  // maxParticles is lost, not owed to a later step.
  Spawn(wanted < room ? static_cast<int>(wanted) : room);
  if (!looping && end >= duration) playing_ = false;
}

float ParticleSystem::Uniform(Vec2 range) {
  // Dropping 8 bits of a 32-bit word leaves 24, which a float holds exactly, so unit lies in [0,
  // 1).
  float unit = static_cast<float>(random_() >> 8) * (1.0f / 16777216.0f);
  return range.x + (range.y - range.x) * unit;
}

void ParticleSystem::Spawn(int count) {
  Vec3 origin = object().position();
  // Only the angle of direction counts, not its length; the speed comes from startSpeed.
  float base = std::atan2(direction.y, direction.x);
  // The spread is the full angle in degrees: 60 lets particles leave up to 30 degrees to either
  // side.
  float halfSpread = spread * 0.5f * std::numbers::pi_v<float> / 180.0f;
  for (int i = 0; i < count; ++i) {
    // One fixed order of draws per particle keeps a seed's output stable.
    Particle p;
    p.lifetime = Uniform(startLifetime);
    float speed = Uniform(startSpeed);
    p.size = Uniform(startSize);
    float angle = base + Uniform({-halfSpread, halfSpread});
    float offsetX = Uniform({-0.5f, 0.5f}) * emitterSize.x;
    float offsetY = Uniform({-0.5f, 0.5f}) * emitterSize.y;
    // Stored in world space, so particles already out do not follow the object when it moves.
    p.position = origin + Vec3{offsetX, offsetY, 0};
    p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
    particles_.push_back(p);
  }
}

Color ParticleSystem::ColorAt(const Particle& p) const {
  Color tint;
  if (colorOverLifetime.size() == 1) tint = colorOverLifetime.front();
  if (colorOverLifetime.size() > 1) {
    float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f) * static_cast<float>(colorOverLifetime.size() - 1);
    // Capped so that i + 1 stays in the list at full age. With three colours, t runs from 0 to 2:
    // half the lifetime gives exactly the middle colour, and t = 2 uses i = 1 with weight 1, the
    // last colour.
    size_t i = std::min(static_cast<size_t>(t), colorOverLifetime.size() - 2);
    tint = Lerp(colorOverLifetime[i], colorOverLifetime[i + 1], t - static_cast<float>(i));
  }
  return {startColor.r * tint.r, startColor.g * tint.g, startColor.b * tint.b, startColor.a * tint.a};
}

DrawKey ParticleSystem::Key() const { return WorldDrawKey(object()); }

void ParticleSystem::AppendDraws(const Camera& camera, DrawList& out) const {
  float ppu = camera.PixelsPerUnit();
  for (const Particle& p : particles_) {
    DrawCircle circle;
    circle.center = camera.WorldToScreen(p.position);
    // The size is a diameter in world units, hence the half.
    circle.radius = p.size * 0.5f * ppu;
    circle.color = ColorAt(p);
    if (shape == ShapeKind::Ring) circle.ringWidth = circle.radius * 0.2f;
    if (shape == ShapeKind::Glow) circle.softness = 1;
    if (shape == ShapeKind::SoftDisk) circle.softness = 0.5f;
    out.Add(circle);
  }
}

}  // namespace eng
