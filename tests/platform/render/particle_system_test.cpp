/*
 * Steps particle emitters by hand with Simulate and checks how many particles live, where they are
 * and how they are drawn. Time moves only through those calls, so counts and velocities can be
 * worked out from rate, lifetime and step length. Emitters play as soon as they are added; Stop,
 * Clear, Play and reactivation are tested as ways to end or restart that. The last test covers the
 * curves that drive forces, including how they are read from JSON.
 */
#include <gtest/gtest.h>

#include "platform/render/curve.h"
#include "platform/render/particle_system.h"
#include "render_test_support.h"

namespace eng {
namespace {

class ParticleTest : public test::CameraFixture {
 protected:
  // The seed is set before the first Simulate, so that all random draws of the particles follow
  // from it.
  ParticleSystem* Emitter(uint32_t seed = 7) {
    auto* ps = world.CreateObject("Emitter")->AddComponent<ParticleSystem>();
    ps->SetSeed(seed);
    return ps;
  }
  // A single still particle at the origin that lives `lifetime` seconds.
  ParticleSystem* Still(float lifetime) {
    ParticleSystem* ps = Emitter();
    ps->emissionRate = 0;
    ps->burstCount = 1;
    ps->startSpeed = {0, 0};
    ps->startLifetime = {lifetime, lifetime};
    // A step this short releases the burst but adds practically no age, so the tests can count
    // ages from their own first step. Settings that act at emission must be made before this call.
    ps->Simulate(1e-9);
    return ps;
  }
  static void Run(ParticleSystem& ps, int frames, double dt) {
    for (int i = 0; i < frames; ++i) ps.Simulate(dt);
  }
};

TEST_F(ParticleTest, SameSeedSameParticles) {
  auto configure = [](ParticleSystem& ps) {
    ps.emissionRate = 40;
    ps.startLifetime = {1, 3};
    ps.startSpeed = {0.5f, 2};
    ps.startSize = {0.1f, 0.4f};
    ps.emitterSize = {4, 1};
    ps.spread = 90;
  };
  ParticleSystem* a = Emitter(42);
  ParticleSystem* b = Emitter(42);
  ParticleSystem* c = Emitter(43);
  for (ParticleSystem* ps : {a, b, c}) {
    configure(*ps);
    Run(*ps, 30, 1.0 / 30);
  }
  ASSERT_EQ(a->particleCount(), b->particleCount());
  // One second at 40 a second gives about 40 particles, and none can die before its shortest
  // lifetime of 1 s; the bound leaves room for rounding.
  ASSERT_GT(a->particleCount(), 30);
  for (size_t i = 0; i < a->particles().size(); ++i) {
    const Particle &p = a->particles()[i], &q = b->particles()[i];
    EXPECT_EQ(p.position, q.position);
    EXPECT_EQ(p.velocity, q.velocity);
    EXPECT_EQ(p.size, q.size);
    EXPECT_EQ(p.lifetime, q.lifetime);
  }
  ASSERT_FALSE(c->particles().empty());
  EXPECT_NE(c->particles()[0].position, a->particles()[0].position) << "another seed, other particles";
}

TEST_F(ParticleTest, ForceCurvesAndGravityAccelerateByAge) {
  ParticleSystem* ps = Still(2);
  ps->gravity = 1;
  ps->forceOverLifetime = true;
  ps->forceX = Curve{{{0, 0}, {1, 4}}};  // 4 units/s² at the end of the life
  ps->forceY = Curve::Constant(0.5f);
  Run(*ps, 3, 0.5);
  // Ages 0.5, 1, 1.5 of 2: x forces 1, 2, 3; y force 0.5 - 1 each step.
  const Particle& p = ps->particles().at(0);
  EXPECT_NEAR(p.velocity.x, 3, 1e-5);
  EXPECT_NEAR(p.velocity.y, -0.75, 1e-5);
  // Velocity is updated before position: after the three steps it is 0.5, 1.5 and 3, and each
  // value moves the particle for 0.5 s, 2.5 units in all.
  EXPECT_NEAR(p.position.x, (0.5 + 1.5 + 3) * 0.5, 1e-5);

  ps->forceOverLifetime = false;
  // This step brings the age to 1.75 of 2, so the particle is still there to be looked at.
  ps->Simulate(0.25);
  EXPECT_NEAR(ps->particles().at(0).velocity.x, 3, 1e-5) << "switched off, the curve does nothing";
}

TEST_F(ParticleTest, ConstantSidewaysWindSwitchesForceOn) {
  ParticleSystem* ps = Still(10);
  ps->SetConstantForceX(0.33f);
  // Ten steps of 0.1 s make one second, so the velocity gains the force itself: 0.33, then 0.33 -
  // 0.3 = 0.03. The lifetime of 10 s outlasts both runs.
  Run(*ps, 10, 0.1);
  EXPECT_NEAR(ps->particles().at(0).velocity.x, 0.33, 1e-5);
  ps->SetConstantForceX(-0.3f);
  Run(*ps, 10, 0.1);
  EXPECT_NEAR(ps->particles().at(0).velocity.x, 0.03, 1e-5);
}

TEST_F(ParticleTest, EmissionRateBurstsLifetimeAndCap) {
  ParticleSystem* ps = Emitter();
  ps->emissionRate = 10;
  ps->burstCount = 5;
  ps->duration = 1;
  ps->startLifetime = {10, 10};
  // A step is worth 2.5 particles, so the fraction must carry over to the next step; dropping it
  // would give 8 instead of 10.
  Run(*ps, 4, 0.25);
  EXPECT_EQ(ps->particleCount(), 5 + 10) << "one burst, one second of rate";
  Run(*ps, 4, 0.25);
  EXPECT_EQ(ps->particleCount(), 2 * (5 + 10)) << "a burst at each cycle's start";

  ps->maxParticles = 32;
  // Two more cycles would bring 30 particles to 60, but the cap holds the count at 32 while all of
  // them are still alive.
  Run(*ps, 8, 0.25);
  EXPECT_EQ(ps->particleCount(), 32);

  ps->startLifetime = {0.5f, 0.5f};
  // Stop and Clear empty the emitter, and Play starts a new cycle, which is why the burst of 5 is
  // counted again below.
  ps->Stop();
  ps->Clear();
  ps->Play();
  Run(*ps, 2, 0.25);
  EXPECT_EQ(ps->particleCount(), 5 + 5);
  // By now the burst and the first 5 rate particles have reached 0.5 s. Only the 5 from the last
  // two steps remain, since the next burst is due after a full second.
  Run(*ps, 2, 0.25);
  EXPECT_EQ(ps->particleCount(), 5) << "the first half second's particles died";
}

TEST_F(ParticleTest, OneShotStopsAfterItsDurationAndStoppedParticlesLiveOut) {
  ParticleSystem* ps = Emitter();
  ps->looping = false;
  ps->duration = 1;
  ps->emissionRate = 4;
  ps->startLifetime = {1.2f, 1.2f};
  // One particle comes out in each of the first four steps. At 1.5 s their ages are 1.25, 1, 0.75
  // and 0.5, so with a lifetime of 1.2 only the first is gone.
  Run(*ps, 6, 0.25);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 3) << "the particles of the last 0.75 s of emission";
  EXPECT_TRUE(ps->IsAlive());
  // At 2.5 s the youngest particle would be 1.5 s old, so nothing is left. IsAlive turns false
  // here, later than isPlaying did.
  Run(*ps, 4, 0.25);
  EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleTest, ColourFadesOverLifetimeAndDrawsThroughTheCamera) {
  ParticleSystem* ps = Still(2);
  // The particle already exists, yet this colour shows in the draw below: start colour and fade
  // are combined when drawing, 0.8 * 0.5 = 0.4 for the alpha.
  ps->startColor = {1, 0.5f, 0, 0.8f};
  ps->colorOverLifetime = {{1, 1, 1, 1}, {1, 1, 1, 0}};
  ps->shape = ShapeKind::Glow;
  ps->object().SetLocalPosition({3, 1, 4});  // later particles only: this one stays put
  ps->Simulate(1);
  DrawList list;
  ps->AppendDraws(*camera, list);
  ASSERT_EQ(list.items.size(), 1u);
  const DrawCircle& c = list.items[0].circle;
  EXPECT_EQ(c.center, (Vec2{100, 50}));
  EXPECT_FLOAT_EQ(c.radius, 0.5f) << "0.1 units across at 10 px a unit";
  EXPECT_FLOAT_EQ(c.softness, 1);
  EXPECT_FLOAT_EQ(c.color.a, 0.4f) << "half way through a fade to 0";
  EXPECT_FLOAT_EQ(c.color.g, 0.5f);
  // Depth comes from the emitter's own z, even for a particle that was left behind at z 0.
  EXPECT_EQ(ps->Key().depth, 4);
}

// Resets the settings the cases below spoil, so that each Play meets exactly one bad value. A new
// case that spoils another field needs a line here too.
void Restore(ParticleSystem& ps) {
  ps.duration = 5;
  ps.emissionRate = 10;
  ps.startLifetime = {5, 5};
  ps.maxParticles = 1000;
}

TEST_F(ParticleTest, BadSettingsAreRefusedWhenPlayed) {
  ParticleSystem* ps = Emitter();
  ps->Stop();
  test::LogCapture log;
  for (auto spoil : std::initializer_list<void (*)(ParticleSystem&)>{
           [](ParticleSystem& p) { p.duration = 0; },
           [](ParticleSystem& p) { p.emissionRate = -1; },
           [](ParticleSystem& p) { p.startLifetime = {2, 1}; },
           [](ParticleSystem& p) { p.maxParticles = ParticleSystem::kMostParticles + 1; },
       }) {
    Restore(*ps);
    spoil(*ps);
    ps->Play();
    EXPECT_FALSE(ps->isPlaying());
    Run(*ps, 3, 0.5);
    EXPECT_EQ(ps->particleCount(), 0);
  }
  // One line for each refused Play; the steps run on a refused emitter add none.
  EXPECT_EQ(log.lines.size(), 4u);

  Restore(*ps);
  ps->Play();
  ASSERT_TRUE(ps->isPlaying());
  ps->duration = 0;
  // Settings are checked during play as well: this step emits nothing, stops the emitter and logs
  // one line.
  ps->Simulate(0.5);
  EXPECT_FALSE(ps->isPlaying()) << "spoilt while playing";
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_EQ(log.lines.size(), 5u);
}

TEST_F(ParticleTest, ActivationRestartsAfresh) {
  ParticleSystem* ps = Emitter();
  Run(*ps, 4, 0.25);
  ASSERT_EQ(ps->particleCount(), 10);
  ps->object().SetActive(false);
  ps->object().SetActive(true);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isPlaying());
}

TEST(Curve, EvaluatesLinearlyAndReadsFromData) {
  // Outside the keys the end values hold. Between them the value is linear: 0.25 is half way from
  // 1 to 3, and 0.75 half way from 3 to -1. A curve without keys gives 0.
  Curve curve{{{0, 1}, {0.5f, 3}, {1, -1}}};
  EXPECT_FLOAT_EQ(curve.Evaluate(-1), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 2);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.75f), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(2), -1);
  EXPECT_FLOAT_EQ(Curve{}.Evaluate(0.5f), 0);

  struct Case {
    const char* json;
    bool ok;
    Curve expected;
  };
  // A bare number reads as a constant curve. A key list needs at least one key, two numbers per
  // key and strictly rising times, so equal times are refused as well.
  const Case cases[] = {
      {"0.33", true, Curve::Constant(0.33f)},
      {"[[0, 1], [1, -2]]", true, Curve{{{0, 1}, {1, -2}}}},
      {"[]", false, {}},
      {"[[0, 1], [0, 2]]", false, {}},
      {"[[0.5, 1], [0.2, 2]]", false, {}},
      {"[[0, 1, 2]]", false, {}},
      {"\"fast\"", false, {}},
  };
  for (const Case& c : cases) {
    Curve out;
    std::string error;
    EXPECT_EQ(ReadField(FieldJson::parse(c.json), out, FieldContext{}, error), c.ok) << c.json;
    if (c.ok) {
      EXPECT_EQ(out, c.expected) << c.json;
    } else {
      EXPECT_FALSE(error.empty()) << c.json;
    }
  }
}

}  // namespace
}  // namespace eng
