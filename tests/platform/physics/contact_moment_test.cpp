/*
 * Compares the moment reported for a trigger enter with the time worked out by hand from the
 * geometry. Components grow or move a collider as a simple function of game time, frames of chosen
 * lengths are run until an enter is heard, and its moment must match to a microsecond although the
 * frames are far longer than that. The last test puts two contacts into one frame and checks that
 * they are dispatched by moment.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "collider_world.h"

namespace eng::test {
namespace {

// Scale = speed x (t - t0) from the frame after creation, as a ripple grows.
class Grower : public Component {
 public:
  double t0 = 0, speed = 0;
  void Step() override {
    // Computed from the total time and not summed per frame, so uneven frames add no drift and the
    // crossing time has a closed form.
    auto s = static_cast<float>(speed * (world().time().time - t0));
    object().SetLocalScale({s, s, s});
  }
};

// Position = start + velocity x (t - t0).
class Mover : public Component {
 public:
  double t0 = 0;
  Vec3 start, velocity;
  void Step() override {
    auto dt = static_cast<float>(world().time().time - t0);
    object().SetPosition(start + velocity * dt);
  }
};

// Frames of the given lengths, cycled, until the first enter; its moment and sound stamp.
HeardContact RunUntilEnter(ColliderWorld& w, const std::vector<double>& dts) {
  // The limit turns a contact that never comes into a test failure instead of an endless loop.
  // Frame lengths are reused in turn when the list runs out.
  for (int frame = 0; frame < 2000; ++frame) {
    w.Frame(dts[frame % dts.size()]);
    for (const HeardContact& heard : w.heard)
      if (heard.line.find(".enter ") != std::string::npos) return heard;
  }
  ADD_FAILURE() << "no enter";
  return {};
}

void Settle(ColliderWorld& w) {
  for (int i = 0; i < 7; ++i) w.Frame(0.019);  // start away from t = 0
}

TEST(ContactMoment, GrowingRippleEntersAtTheAnalyticCrossing) {
  struct Case {
    const char* name;
    std::vector<double> dts;
    double speed;  // scale units per second; the ripple's radius is half its scale
    Vec3 node;
    float nodeRadius;
    bool capsuleNode;  // a capsule along y through the ripple's height
  };
  const Case cases[] = {
      {"60 Hz", {1.0 / 60}, 3, {2, 0, 0}, 0.6f, false},
      {"uneven frames, off-axis in depth", {0.013, 0.021, 0.017}, 1.7, {3, 4, -1}, 0.11f, false},
      {"long frames", {0.25}, 9, {-7, 2, 0.5f}, 0.6f, false},
      {"capsule node", {1.0 / 60}, 2.5, {2.5f, 0.3f, 0}, 0.4f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ColliderWorld w;
    Settle(w);
    if (c.capsuleNode)
      w.Capsule("Node", c.node, c.nodeRadius, 3, 1);
    else
      w.Sphere("Node", c.node, c.nodeRadius);
    GameObject* ripple = w.Body("Ripple", {0, 0, 0});
    ripple->SetLocalScale({0, 0, 0});
    ripple->AddComponent<SphereCollider>();
    auto* grower = ripple->AddComponent<Grower>();
    // Taken after Settle, so growth starts from the current game time and the scale is still zero
    // at that instant.
    grower->t0 = w.world.time().time;
    grower->speed = c.speed;

    // The capsule's core runs along y from -0.8 to 1.4 and so passes the ripple's height; the
    // shortest way to it is purely along x. A sphere needs the full distance between centres.
    double gap = c.capsuleNode ? c.node.x : std::sqrt(physics::ToDouble(c.node).Dot(physics::ToDouble(c.node)));
    // The ripple's radius grows at half the scale speed. For the 60 Hz case that gives (2 - 0.6) /
    // 1.5, about 0.933 s after t0.
    double expected = grower->t0 + (gap - c.nodeRadius) / (0.5 * c.speed);
    HeardContact enter = RunUntilEnter(w, c.dts);
    EXPECT_NEAR(enter.moment, expected, 1e-6);
    EXPECT_EQ(enter.soundStamp, enter.moment) << "sounds from the hook start at the contact";
    // The contact lies between two samples, so its moment is earlier than the time of the frame
    // that reports it.
    EXPECT_LT(enter.moment, w.world.time().time);
    EXPECT_EQ(w.world.soundStampTime(), w.world.time().time) << "reset after the dispatch";
  }
}

TEST(ContactMoment, MovingSphereEntersAtTheAnalyticCrossing) {
  struct Case {
    const char* name;
    Vec3 start, velocity;
    float radius;
    std::function<void(ColliderWorld&)> target;  // at the origin
    // In the glancing case the radii sum to 1 and the paths are 0.5 apart, so overlap begins
    // sqrt(1 - 0.25) before the closest point. The capsule lies along x with its core spanning x =
    // 1, which leaves 4 - (0.5 + 0.25) = 3.25.
    double travel;  // distance covered until the overlap begins
  };
  const Case cases[] = {
      {"glancing along x", {-5, 0.5f, 0}, {4, 0, 0}, 0.5f, [](ColliderWorld& w) { w.Sphere("Node", {0, 0, 0}); },
       5 - std::sqrt(0.75)},
      {"along depth", {0, 0, -6}, {0, 0, 2.5f}, 0.2f, [](ColliderWorld& w) { w.Sphere("Node", {0, 0, 0}, 0.3f); },
       5.5},
      {"onto a capsule's side", {1, -4, 0}, {0, 3, 0}, 0.25f,
       [](ColliderWorld& w) { w.Capsule("Node", {0, 0, 0}, 0.5f, 6, 0); }, 3.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ColliderWorld w;
    Settle(w);
    c.target(w);
    auto* mover = w.Sphere("Mover", c.start, c.radius)->object().AddComponent<Mover>();
    mover->t0 = w.world.time().time;
    mover->start = c.start;
    mover->velocity = c.velocity;
    double speed = std::sqrt(physics::ToDouble(c.velocity).Dot(physics::ToDouble(c.velocity)));
    HeardContact enter = RunUntilEnter(w, {1.0 / 60});
    EXPECT_NEAR(enter.moment, mover->t0 + c.travel / speed, 1e-6);
  }
}

TEST(ContactMoment, EntersWithinOneFrameAreDispatchedInTimeOrder) {
  ColliderWorld w;
  w.Sphere("Far", {1.8f, 0, 0}, 0.1f);  // reached at 0.85 s
  w.Sphere("Near", {0, -1.2f, 0}, 0.1f);  // reached at 0.55 s, though created later
  GameObject* ripple = w.Body("Ripple", {0, 0, 0});
  ripple->SetLocalScale({0, 0, 0});
  ripple->AddComponent<SphereCollider>();
  // With t0 left at 0 the ripple's radius is 2t. Detection sees the positions left by the previous
  // frame, so the second frame looks at radius 1, too small for either node, and the third at
  // radius 2, past both.
  ripple->AddComponent<Grower>()->speed = 4;
  EXPECT_EQ(w.Frame(0.5), Lines{});
  EXPECT_EQ(w.Frame(0.5), Lines{});
  EXPECT_EQ(w.Frame(0.5), (Lines{"Near.enter Ripple", "Ripple.enter Near", "Far.enter Ripple", "Ripple.enter Far"}));
  EXPECT_NEAR(w.heard[0].moment, 0.55, 1e-6);
  EXPECT_NEAR(w.heard[2].moment, 0.85, 1e-6);
}

}  // namespace
}  // namespace eng::test
