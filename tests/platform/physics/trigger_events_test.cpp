/*
 * Checks the trigger hooks that two overlapping colliders send to their objects: one enter on each
 * side, stays while the overlap lasts, and an exit when it ends. Tables run through the ways a
 * pair can begin and end, the exact overlap limits for spheres and capsules, and the layers that
 * decide who may meet. Other tests change things from inside a hook, or feed in bad sizes. Each
 * case builds a fresh ColliderWorld, runs frames and compares the recorded lines. Detection works
 * on the positions left by the frame before, which explains many of the expected times and orders.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

#include "collider_world.h"
#include "platform/log.h"
#include "support/memory_data.h"

namespace eng::test {
namespace {

TEST(TriggerEvents, EveryWayAPairStartsEntersOnceThenStays) {
  struct Case {
    const char* name;
    std::function<SphereCollider*(ColliderWorld&)> prepare;  // B, not yet in contact with A
    std::function<void(ColliderWorld&, SphereCollider*)> start;
    // True where a collider appears or its radius is set, since no earlier overlap state can be
    // placed on a path. Moves and scale changes do leave a path between two samples, so their
    // contact falls somewhere along it.
    bool momentIsSampleTime;  // nothing to interpolate from
  };
  const Case cases[] = {
      {"created", [](ColliderWorld&) -> SphereCollider* { return nullptr; },
       [](ColliderWorld& w, SphereCollider*) { w.Sphere("B", {0.5f, 0, 0}); }, true},
      {"enabled",
       [](ColliderWorld& w) {
         auto* b = w.Sphere("B", {0.5f, 0, 0});
         b->SetEnabled(false);
         return b;
       },
       [](ColliderWorld&, SphereCollider* b) { b->SetEnabled(true); }, true},
      {"activated",
       [](ColliderWorld& w) {
         auto* b = w.Sphere("B", {0.5f, 0, 0});
         b->object().SetActive(false);
         return b;
       },
       [](ColliderWorld&, SphereCollider* b) { b->object().SetActive(true); }, true},
      {"resized", [](ColliderWorld& w) { return w.Sphere("B", {2, 0, 0}); },
       [](ColliderWorld&, SphereCollider* b) { b->SetRadius(2); }, true},
      {"scaled up", [](ColliderWorld& w) { return w.Sphere("B", {2, 0, 0}); },
       [](ColliderWorld&, SphereCollider* b) { b->object().SetLocalScale({4, 4, 4}); }, false},
      {"moved in depth", [](ColliderWorld& w) { return w.Sphere("B", {0, 0, 3}); },
       [](ColliderWorld&, SphereCollider* b) { b->object().SetPosition({0, 0, 0.9f}); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ColliderWorld w;
    w.Sphere("A", {0, 0, 0});
    SphereCollider* b = c.prepare(w);
    // Two quiet frames come first, so that an existing B has been sampled apart from A before the
    // change. Without them a moved or scaled B would have no earlier position to interpolate from.
    w.Frame();
    EXPECT_EQ(w.Frame(), Lines{});
    // Time of the sample before the latest one. An interpolated contact must fall after it and no
    // later than the latest sample.
    double before = w.world.time().time - w.world.time().deltaTime;
    double sampleTime = w.world.time().time;  // this frame leaves the positions the next one sees
    c.start(w, b);
    EXPECT_EQ(w.Frame(), (Lines{"A.enter B", "B.enter A"}));
    for (const HeardContact& heard : w.heard) {
      if (c.momentIsSampleTime) {
        EXPECT_EQ(heard.moment, sampleTime);
      } else {
        EXPECT_GT(heard.moment, before);
        EXPECT_LE(heard.moment, sampleTime);
      }
    }
    // Checked twice, to show that the enter is not repeated and that stays go on for as long as
    // the overlap does.
    EXPECT_EQ(w.Frame(), (Lines{"A.stay B", "B.stay A"}));
    EXPECT_EQ(w.Frame(), (Lines{"A.stay B", "B.stay A"}));
  }
}

TEST(TriggerEvents, EveryWayAPairEndsExitsOnce) {
  struct Case {
    const char* name;
    std::function<void(ColliderWorld&, SphereCollider*)> end;
    Lines expected;
  };
  // An exit goes to a side only if its object is active and not being destroyed, so most cases
  // that remove B leave a line for A alone. Taking away just the collider also leaves B without an
  // exit. Where removal happens after detection, the pair first gets its ordinary stays and the
  // exit follows in the same frame.
  const Case cases[] = {
      {"separated", [](ColliderWorld&, SphereCollider* b) { b->object().SetPosition({5, 0, 0}); },
       {"A.exit B", "B.exit A"}},
      {"shrunk", [](ColliderWorld&, SphereCollider* b) { b->SetRadius(0.2f); }, {"A.exit B", "B.exit A"}},
      // A switched-off collider's object is still active and hears its exits.
      {"disabled", [](ColliderWorld&, SphereCollider* b) { b->SetEnabled(false); }, {"A.exit B", "B.exit A"}},
      {"deactivated", [](ColliderWorld&, SphereCollider* b) { b->object().SetActive(false); }, {"A.exit B"}},
      {"holder deactivated", [](ColliderWorld&, SphereCollider* b) { b->object().parent()->SetActive(false); },
       {"A.exit B"}},
      {"destroyed before detection", [](ColliderWorld& w, SphereCollider* b) { w.world.Destroy(&b->object()); },
       {"A.exit B"}},
      // Destroyed later in the frame: the exit comes right before B is freed.
      {"destroyed after detection",
       [](ColliderWorld& w, SphereCollider* b) { w.world.Destroy(&b->object(), 1e-3); },
       {"A.stay B", "B.stay A", "A.exit B"}},
      // Nothing being destroyed hears a contact end.
      {"destroyed together with A",
       [](ColliderWorld& w, SphereCollider* b) {
         // The delay of a millisecond runs out within the same 1/60 s frame, but after detection
         // has sent the stays. Both objects then go together, so no one is left to hear an exit.
         w.world.Destroy(&b->object(), 1e-3);
         w.world.Destroy(w.world.FindByName("A"), 1e-3);
       },
       {"A.stay B", "B.stay A"}},
      {"collider removed", [](ColliderWorld& w, SphereCollider* b) { w.world.DestroyComponent(b); },
       {"A.stay B", "B.stay A", "A.exit B"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ColliderWorld w;
    w.Sphere("A", {0, 0, 0});
    GameObject* holder = w.world.CreateObject("Holder");
    // At 0.8 apart with radii of 0.5 the pair overlaps by 0.2, so shrinking B to 0.2 is enough to
    // part them: 0.5 + 0.2 is below 0.8. The holder lets one case switch B off through its parent.
    SphereCollider* b = w.Sphere("B", {0.8f, 0, 0}, 0.5f, holder);
    EXPECT_EQ(w.Frame(), (Lines{"A.enter B", "B.enter A"}));
    c.end(w, b);
    EXPECT_EQ(w.Frame(), c.expected);
    // A further frame shows that the exit is not sent again and that no stay follows it.
    EXPECT_EQ(w.Frame(), Lines{});
  }
}

TEST(TriggerEvents, OverlapNeedsTheDistanceBelowTheSumOfRadii) {
  struct Case {
    const char* name;
    std::function<void(ColliderWorld&)> build;  // colliders "A" and "B"
    bool overlaps;
  };
  // B keeps the default radius of 0.5. With A at radius 1 the limit is 1.5, and a distance of
  // exactly 1.5 counts as apart.
  auto spheres = [](Vec3 b, float radiusA = 0.5f) {
    return [=](ColliderWorld& w) {
      w.Sphere("A", {0, 0, 0}, radiusA);
      w.Sphere("B", b);
    };
  };
  // The sphere's radius grows with the largest scale by size, sign ignored: {1, -3, 2} gives 0.5 *
  // 3 = 1.5, so with B's 0.5 the limit is 2. The centre offset is scaled as well: at scale 2 it
  // moves to x = 2, the radius becomes 1, and contact reaches to 3.5.
  auto scaledA = [](Vec3 scale, Vec3 center, Vec3 b) {
    return [=](ColliderWorld& w) {
      SphereCollider* a = w.Sphere("A", {0, 0, 0});
      a->object().SetLocalScale(scale);
      a->center = center;
      w.Sphere("B", b);
    };
  };
  auto capsuleA = [](int direction, Vec3 b) {
    return [=](ColliderWorld& w) {
      // The height includes both caps, so A ends at 2 along its axis and a sphere of radius 0.5
      // touches it at 2.5. From the side the limit is 0.5 + 0.5 = 1.
      w.Capsule("A", {0, 0, 0}, 0.5f, 4, direction);  // core from -1.5 to 1.5
      w.Sphere("B", b);
    };
  };
  // The two cores cross at the origin when seen along z, so the distance between them is just the
  // depth, against a limit of 1.
  auto crossedCapsules = [](float depth) {
    return [=](ColliderWorld& w) {
      w.Capsule("A", {0, 0, 0}, 0.5f, 4, 0);
      w.Capsule("B", {0, 0, depth}, 0.5f, 4, 1);
    };
  };
  const Case cases[] = {
      {"spheres touching", spheres({1.5f, 0, 0}, 1), false},
      {"spheres a hair closer", spheres({1.4999f, 0, 0}, 1), true},
      {"apart in depth only", spheres({0, 0, 1.2f}), false},
      {"radius times the largest scale", scaledA({1, -3, 2}, {}, {1.99f, 0, 0}), true},
      {"radius times the largest scale, beyond", scaledA({1, -3, 2}, {}, {2.01f, 0, 0}), false},
      {"scaled centre offset", scaledA({2, 2, 2}, {1, 0, 0}, {3.4f, 0, 0}), true},
      {"capsule side touching", capsuleA(0, {1.5f, 1, 0}), false},
      {"capsule side", capsuleA(0, {1.5f, 0.99f, 0}), true},
      {"capsule cap touching", capsuleA(0, {2.5f, 0, 0}), false},
      {"capsule cap", capsuleA(0, {2.49f, 0, 0}), true},
      {"capsule along z", capsuleA(2, {0, 0, 2.49f}), true},
      {"crossed capsules", crossedCapsules(0.99f), true},
      {"crossed capsules touching", crossedCapsules(1), false},
      {"capsule stretched along its axis",
       [](ColliderWorld& w) {
         // Height 1 with radius 0.5 is a plain ball before scaling. Stretching x by 6 lengthens it
         // to 6 but leaves the radius at 0.5, as that follows the other two axes. It ends at x =
         // 3, and B reaches it from up to 3.5.
         w.Capsule("A", {0, 0, 0}, 0.5f, 1, 0)->object().SetLocalScale({6, 1, 1});
         w.Sphere("B", {3.49f, 0, 0});
       },
       true},
      {"two colliders of one object",
       [](ColliderWorld& w) {
         w.Sphere("A", {0, 0, 0});
         // Both colliders sit in the same place and overlap fully, yet an object never enters
         // itself.
         w.world.FindByName("A")->AddComponent<SphereCollider>();
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ColliderWorld w;
    c.build(w);
    Lines heard = w.Frame();
    // One contact gives two lines, one for each side. The size check also catches repeated or
    // unexpected hooks that the count below would miss.
    EXPECT_EQ(heard.size(), c.overlaps ? 2u : 0u);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "A.enter B"), c.overlaps ? 1 : 0);
  }
}

TEST(TriggerEvents, QueuedEventsOfAColliderSwitchedOffDuringDispatchAreDropped) {
  struct Case {
    const char* name;
    std::function<void(SphereCollider*)> switchOff;
    Lines nextFrame;
  };
  const Case cases[] = {
      {"disabled", [](SphereCollider* r) { r->SetEnabled(false); }, {"R.exit A", "A.exit R"}},
      {"deactivated", [](SphereCollider* r) { r->object().SetActive(false); }, {"A.exit R"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ColliderWorld w;
    // R reaches both A and B, while A and B are 4 apart and never meet. Two contacts are therefore
    // queued in the first frame, and the one with A is dispatched first.
    SphereCollider* ripple = w.Sphere("R", {0, 0, 0}, 3);
    SphereCollider* absorber = w.Sphere("A", {2, 0, 0});
    w.Sphere("B", {-2, 0, 0});
    // Like a node that takes the ripple in: the contact it hears finishes on both sides, the
    // ripple's queued contact with B never happens.
    absorber->object().GetComponent<ContactRecorder>()->onEnter = [&](const Contact&) { c.switchOff(ripple); };
    EXPECT_EQ(w.Frame(), (Lines{"R.enter A", "A.enter R"}));
    // No line mentions B: its enter was dropped, so it must not hear an exit either. R hears its
    // own exit only when its collider alone was disabled, because an inactive object gets no
    // hooks.
    EXPECT_EQ(w.Frame(), c.nextFrame);
    EXPECT_EQ(w.Frame(), Lines{});
  }
}

TEST(TriggerEvents, PairsMeetOnlyWhereEachLayerNamesTheOther) {
  struct Side {
    const char* layer;
    std::vector<std::string> meets;
  };
  // Both sides must agree. Two ripples that name just "Node" never pair, and neither do two nodes
  // that name "Ripple" and "Anchor". The entry "*" accepts each layer, but it cannot make up for a
  // partner that does not name this side's layer.
  struct Case {
    const char* name;
    Side a, b;
    bool pairs;
  };
  const std::vector<std::string> every{"*"};
  const Case cases[] = {
      {"ripple and node", {"Ripple", {"Node"}}, {"Node", {"Ripple", "Anchor"}}, true},
      {"ripple and ripple", {"Ripple", {"Node"}}, {"Ripple", {"Node"}}, false},
      {"node and node", {"Node", {"Ripple", "Anchor"}}, {"Node", {"Ripple", "Anchor"}}, false},
      {"one side meets every layer", {"Ripple", {"Node"}}, {"Node", every}, true},
      {"the other side does not ask", {"Ripple", {"Node"}}, {"", every}, false},
      {"both on the default layer", {"", every}, {"", every}, true},
      {"meets nothing", {"", {}}, {"", every}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ColliderWorld w;
    SphereCollider* a = w.Sphere("A", {0, 0, 0});
    // The spheres overlap in each case, so the layers alone decide the result.
    SphereCollider* b = w.Sphere("B", {0.5f, 0, 0});
    a->layer = c.a.layer;
    a->meets = c.a.meets;
    b->layer = c.b.layer;
    b->meets = c.b.meets;
    const Lines expected = c.pairs ? Lines{"A.enter B", "B.enter A"} : Lines{};
    EXPECT_EQ(w.Frame(), expected);
  }
}

TEST(TriggerEvents, LayersComeFromDataAndAChangeEndsThePair) {
  ColliderWorld w;
  MemoryData data;
  data.Install(w.world);
  data.Template("Ripple", R"({"name": "R", "components": [
      {"type": "SphereCollider", "radius": 2, "layer": "Ripple", "meets": ["Node"]}]})");
  data.Template("Node", R"({"name": "N", "components": [
      {"type": "SphereCollider", "layer": "Node", "meets": ["Ripple"]}]})");
  // All three overlap by distance, including the two ripples, so the missing contact between those
  // comes from their layers. Both ripples are named R, which is why the expected lines appear
  // twice.
  for (auto [name, x] : {std::pair{"Ripple", 0.0f}, {"Ripple", 1.0f}, {"Node", 0.5f}})
    w.world.Instantiate(name, Vec3{x, 0, 0})->AddComponent<ContactRecorder>();
  auto* node = w.world.FindByName("N")->GetComponent<SphereCollider>();
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->layer, "Node");
  EXPECT_EQ(w.Frame(), (Lines{"R.enter N", "N.enter R", "R.enter N", "N.enter R"})) << "the ripples never pair";
  // Nothing moves here. Dropping the ripples' layer on the node's side is enough to end both
  // pairs, and each side hears an exit as if they had been separated.
  node->meets = {"Anchor"};
  EXPECT_EQ(w.Frame(), (Lines{"R.exit N", "N.exit R", "R.exit N", "N.exit R"}));
  EXPECT_EQ(w.Frame(), Lines{});
}

// Writes enters of its object to the recorder's log, and nothing else.
class HearsEnters : public Component {
 public:
  std::function<void(const Contact&)> onEnter;
  void OnTriggerEnter(const Contact& c) override {
    ContactRecorder::Log().push_back({object().name() + ".enter " + c.other->name(), c.moment, 0});
    if (onEnter) onEnter(c);
  }
};

// Logs stays alone, so a test can add a stay listener to one object and see which pairs reach it.
// The sound stamp is not recorded and stays 0.
class HearsStays : public Component {
 public:
  void OnTriggerStay(const Contact& c) override {
    ContactRecorder::Log().push_back({object().name() + ".stay " + c.other->name(), c.moment, 0});
  }
};

// Stays are sent only to pairs where a component listens, asked after the enters of the same
// detection, so a listener added by an enter hook hears its object's stays at once.
TEST(TriggerEvents, StaysReachEveryListenerEvenOneAddedByAnEnter) {
  ColliderWorld w;
  // Built without the usual ContactRecorder, whose stay hook would make each object a stay
  // listener from the start.
  auto quiet = [&](const char* name, Vec3 at) {
    GameObject* o = w.world.CreateObject(name);
    o->SetPosition(at);
    o->AddComponent<SphereCollider>();
    return o->AddComponent<HearsEnters>();
  };
  HearsEnters* a = quiet("A", {0, 0, 0});
  quiet("B", {0.5f, 0, 0});
  EXPECT_EQ(w.Frame(), (Lines{"A.enter B", "B.enter A"}));
  EXPECT_EQ(w.Frame(), Lines{});
  // The hook adds a component to A while enters are still being dispatched. C is placed 0.5 from A
  // but exactly 1 from B, which only touches, so no third pair forms.
  a->onEnter = [&](const Contact&) { a->object().AddComponent<HearsStays>(); };
  quiet("C", {-0.5f, 0, 0});
  // A's older pair with B gets a stay at once. The pair with C has just entered and must wait for
  // the next frame. B and C have no stay listener, so their sides remain silent throughout.
  EXPECT_EQ(w.Frame(), (Lines{"A.enter C", "C.enter A", "A.stay B"}));
  a->onEnter = nullptr;
  EXPECT_EQ(w.Frame(), (Lines{"A.stay B", "A.stay C"}));
}

TEST(TriggerEvents, BadSizesAreRefusedWithOneLineAndChangeNothing) {
  std::vector<std::string> errors;
  // Errors are expected below, so echo is off and a listener collects them for counting instead.
  SetLogEcho(false);
  int listener = AddLogListener([&](LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) errors.emplace_back(text);
  });
  ColliderWorld w;
  MemoryData data;
  data.Install(w.world);
  data.Template("Node", R"({"name": "Node", "components": [
      {"type": "SphereCollider", "radius": 0.6, "enabled": false, "center": [0, 1, 0]}]})");
  data.Template("Lane", R"({"name": "Lane", "components": [
      {"type": "CapsuleCollider", "radius": 0.3, "height": 3, "direction": 0}]})");
  auto* node = w.world.Instantiate("Node")->GetComponent<SphereCollider>();
  ASSERT_NE(node, nullptr);
  // The values are read back to show that sound data is applied as written and logs no error,
  // before the bad data is tried.
  EXPECT_FLOAT_EQ(node->radius, 0.6f);
  EXPECT_FALSE(node->enabled);
  EXPECT_EQ(node->center, (Vec3{0, 1, 0}));
  auto* lane = w.world.Instantiate("Lane")->GetComponent<CapsuleCollider>();
  ASSERT_NE(lane, nullptr);
  EXPECT_FLOAT_EQ(lane->height, 3);
  EXPECT_EQ(lane->direction, 0);
  EXPECT_TRUE(errors.empty());

  for (const char* bad : {R"({"type": "SphereCollider", "radius": -1})", R"({"type": "CapsuleCollider", "height": -2})",
                          R"({"type": "CapsuleCollider", "direction": 3})"}) {
    SCOPED_TRACE(bad);
    errors.clear();
    // Splices the faulty component into an otherwise good template, so the one error comes from
    // that component.
    data.Template("Bad", std::string(R"({"name": "Bad", "components": [)") + bad + "]}");
    GameObject* o = w.world.Instantiate("Bad", Vec3{0, 0, 0});
    // A bad size does not stop the object from being built. Its collider is switched off instead,
    // which keeps an impossible shape out of detection.
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(o->GetComponent<Collider>()->enabled);
    EXPECT_EQ(errors.size(), 1u);
  }

  errors.clear();
  // The setter refuses the value and keeps the old 0.6. NaN is tried separately because it
  // compares false with every number, so a bare check for "below zero" would let it through.
  node->SetRadius(-1);
  node->SetRadius(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_FLOAT_EQ(node->radius, 0.6f);

  errors.clear();
  // A radius of 100 would reach the lane near the origin if the position were usable. With a NaN
  // coordinate it must meet nothing, and its own recorder would show a contact if it did.
  w.Sphere("Lost", {std::numeric_limits<float>::quiet_NaN(), 0, 0}, 100);
  EXPECT_EQ(w.Frame(), Lines{});
  EXPECT_EQ(w.Frame(), Lines{});
  EXPECT_EQ(errors.size(), 1u) << "reported once, not every frame";

  // The listener holds a reference to the local error list, so it has to go before that list does.
  RemoveLogListener(listener);
  SetLogEcho(true);
}

}  // namespace
}  // namespace eng::test
