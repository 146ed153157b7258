#pragma once
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/render/curve.h"
#include "platform/render/drawable.h"
#include "platform/render/shape_kind.h"

namespace eng {

// One live particle, in world units.
struct Particle {
  Vec3 position;
  Vec2 velocity;
  float age = 0;
  float lifetime = 1;
  float size = 0.1f;
};

// Emits round particles from a box around its object into world space: moving the emitter
// leaves earlier particles where they are. Ranges are Vec2 [min, max], drawn uniformly.
// The render system simulates every active system at the start of the render phase with the
// frame's scaled dt, after all game code of the frame has set forces; a paused game (time
// scale 0) freezes them. Random draws come from the system's own generator, so a seed gives
// the same particles on every run.
class ParticleSystem : public Component, public Drawable {
 public:
  static constexpr int kMostParticles = 100000;

  bool playOnAwake = true;  // plays (afresh) on each activation
  bool looping = true;
  float duration = 5;       // one emission cycle, seconds; bursts come at each cycle's start
  float emissionRate = 10;  // particles per second
  int burstCount = 0;
  int maxParticles = 1000;
  Vec2 startLifetime{5, 5};
  Vec2 startSpeed{1, 1};
  Vec2 startSize{0.1f, 0.1f};  // diameter
  Color startColor;
  // Evenly spaced over the lifetime, multiplying the start colour; empty: no change.
  std::vector<Color> colorOverLifetime;
  Vec2 direction{0, 1};
  float spread = 360;    // degrees around `direction`
  Vec2 emitterSize;      // width and height of the emitting box
  float gravity = 0;     // world units/s² downwards
  // Acceleration in world units/s², curves keyed on the particle's normalised age.
  bool forceOverLifetime = false;
  Curve forceX;
  Curve forceY;
  ShapeKind shape = ShapeKind::Disk;
  int seed = 0;  // 0: derived from the object's creation serial

  void Play();
  // Ends emission; live particles finish their lives.
  void Stop();
  void Clear() { particles_.clear(); }
  bool isPlaying() const { return playing_; }
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  const std::vector<Particle>& particles() const { return particles_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Restarts the random sequence.
  void SetSeed(uint32_t value) { random_.seed(value); }
  // What the sideways-wind decorations do each frame: a constant x force, switched on.
  void SetConstantForceX(float value);

  void Simulate(double dt);
  // The colour of a particle at its age.
  Color ColorAt(const Particle& particle) const;

  void OnCreate() override;
  void OnActivated() override;
  DrawKey Key() const override;
  void AppendDraws(const Camera& camera, DrawList& out) const override;

 private:
  std::optional<std::string> Problem() const;
  void Advance(float dt);
  void Emit(double dt);
  void Spawn(int count);
  float Uniform(Vec2 range);

  std::vector<Particle> particles_;
  std::mt19937 random_;
  bool playing_ = false;
  double elapsed_ = 0;     // time in the current play
  double pendingEmission_ = 0;  // fractional particles owed by the rate
};

}  // namespace eng
