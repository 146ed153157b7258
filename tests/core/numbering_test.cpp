/*
 * Checks the numbers that sound nodes receive as ripples reach them. Hits are passed by hand to
 * NodeWave::OnTouchNode, which works from the node's distance to the ripple, counts in the
 * SceneSeting registry and writes into the NewTouch of the node. Nodes hit close together by one
 * ripple share a number, as notes of one beat. The order of the calls matters, since each hit is
 * compared with the one before it.
 */
#include <gtest/gtest.h>

#include "core/new_touch.h"
#include "core/node_wave.h"
#include "core/scene_seting.h"
#include "core/use_time.h"
#include "creator/get_node_use_time.h"
#include "platform/object.h"
#include "platform/physics/sphere_collider.h"
#include "platform/world.h"

namespace game {

namespace {

using eng::GameObject;

// A registry, ripples and sound nodes placed by hand; hits are handed to the ripple directly.
struct NumberingWorld {
  // The registry is made before any ripple or node, so it is there when the first hit is counted.
  NumberingWorld() { registry = world.CreateObject("Registry")->AddComponent<SceneSeting>(); }

  NodeWave* Ripple(eng::Vec3 at) {
    GameObject* o = world.CreateObject("Ripple");
    o->SetTag("NodeWave");
    o->SetPosition(at);
    o->AddComponent<eng::SphereCollider>();
    return o->AddComponent<NodeWave>();
  }
  // An unlimited node, or the first layer of a layered one.
  GameObject* Node(float x, bool layered = false) {
    // The component decides the kind: UseTime makes it a layer, GetNodeUseTime an unlimited node.
    // NewTouch holds the numbers in both.
    GameObject* o = world.CreateObject("Node");
    o->SetTag("NodeSound");
    o->SetPosition({x, 0, 0});
    if (layered) {
      o->AddComponent<UseTime>();
    } else {
      o->AddComponent<GetNodeUseTime>();
    }
    o->AddComponent<NewTouch>();
    return o;
  }
  static std::vector<int> Numbers(GameObject* node) { return node->GetComponent<NewTouch>()->nodeNum; }

  eng::World world;
  SceneSeting* registry;
};

struct BeatCase {
  const char* what;
  std::vector<float> distances;
  bool layered;
  std::vector<int> numbers;
};

TEST(Numbering, HitsWithinTheWindowOfThePreviousHitShareItsNumber) {
  // An unlimited node uses a window of 0.2, a layered one a tenth of the previous hit's distance,
  // at most 0.5. From 3.0 the window is 0.3, so 3.29 shares and 3.31 does not; from 8.0 a tenth
  // would be 0.8, but the cap refuses 8.6. In the chain 1.0 and 1.3 are too far apart, yet share
  // through 1.15.
  const BeatCase cases[] = {
      {"2.00 and 2.15 share", {2.00f, 2.15f}, false, {1, 1}},
      {"2.00 and 2.25 follow each other", {2.00f, 2.25f}, false, {1, 2}},
      {"chains extend from hit to hit", {1.0f, 1.15f, 1.3f}, false, {1, 1, 1}},
      {"layers: a tenth of the distance", {3.0f, 3.29f}, true, {1, 1}},
      {"layers: just outside a tenth", {3.0f, 3.31f}, true, {1, 2}},
      {"layers: at most half a unit", {8.0f, 8.49f}, true, {1, 1}},
      {"layers: half a unit caps the window", {8.0f, 8.6f}, true, {1, 2}},
  };
  for (const auto& c : cases) {
    NumberingWorld w;
    NodeWave* ripple = w.Ripple({0, 0, 0});
    std::vector<int> numbers;
    for (float d : c.distances) {
      GameObject* node = w.Node(d, c.layered);
      ripple->OnTouchNode(*node);
      numbers.push_back(NumberingWorld::Numbers(node).at(0));
    }
    EXPECT_EQ(numbers, c.numbers) << c.what;
    // This counter rises with every hit, also when the number is shared: the chain 1, 1, 1 gives
    // 3.
    EXPECT_EQ(w.registry->waveThroughNum, static_cast<int>(c.distances.size())) << c.what;
  }
}

// Both steps are 0.25 wide. The first fits only the layered window and the second misses only the
// plain one, so a rule that took the kind of the earlier node would fail on both.
TEST(Numbering, TheWindowFollowsTheKindOfTheNodeJustHit) {
  NumberingWorld w;
  NodeWave* ripple = w.Ripple({0, 0, 0});
  GameObject* plain = w.Node(3.0f);
  GameObject* layered = w.Node(3.25f, true);
  GameObject* plainAgain = w.Node(3.5f);
  ripple->OnTouchNode(*plain);
  ripple->OnTouchNode(*layered);     // a window of 0.3 around 3.0
  ripple->OnTouchNode(*plainAgain);  // a window of 0.2 around 3.25
  EXPECT_EQ(NumberingWorld::Numbers(layered), (std::vector<int>{1}));
  EXPECT_EQ(NumberingWorld::Numbers(plainAgain), (std::vector<int>{2}));
}

// Both nodes are exactly 2 from the ripple that hits them, so equal distances alone must not join
// them.
TEST(Numbering, DifferentRipplesNeverShareANumber) {
  NumberingWorld w;
  NodeWave* first = w.Ripple({0, 0, 0});
  NodeWave* second = w.Ripple({4, 0, 0});
  GameObject* a = w.Node(2);
  GameObject* b = w.Node(2);
  first->OnTouchNode(*a);
  second->OnTouchNode(*b);
  EXPECT_EQ(NumberingWorld::Numbers(a), (std::vector<int>{1}));
  EXPECT_EQ(NumberingWorld::Numbers(b), (std::vector<int>{2}));
}

TEST(Numbering, DeeperLayersCountOnTheFirstLayerButNotForTheRippleThatOpenedThem) {
  NumberingWorld w;
  NodeWave* opener = w.Ripple({0, 0, 0});
  NodeWave* other = w.Ripple({0, 1, 0});
  GameObject* first = w.Node(2, true);
  GameObject* second = w.world.CreateObject("NodeNo2", first);
  second->SetTag("NodeSound");
  second->AddComponent<NewTouch>();
  // Marks the opener's collider as the one that opened this layer, so the opener's own hit on it
  // must be ignored.
  second->AddComponent<UseTime2>()->c = opener->object().GetComponent<eng::SphereCollider>();
  GameObject* notANode = w.world.CreateObject("Decor");
  notANode->SetTag("NodeSound");

  opener->OnTouchNode(*second);
  opener->OnTouchNode(*notANode);
  EXPECT_EQ(w.registry->sceneNodeNum, 0) << "neither counts";
  // The hit lands on the child layer, but its number is written to the parent, the first layer,
  // and the child's own list stays empty.
  other->OnTouchNode(*second);
  EXPECT_EQ(NumberingWorld::Numbers(first), (std::vector<int>{1}));
  EXPECT_TRUE(second->GetComponent<NewTouch>()->nodeNum.empty());

  // The hit time follows the same rule, on the attempt clock.
  w.registry->putWaveTime = 0.75f;
  // The contact carries only the object that entered; the collider pointers stay null.
  const eng::Contact byOpener{nullptr, nullptr, &opener->object(), 0};
  const eng::Contact byOther{nullptr, nullptr, &other->object(), 0};
  second->GetComponent<NewTouch>()->OnTriggerEnter(byOpener);
  EXPECT_TRUE(first->GetComponent<NewTouch>()->getTriggerTime.empty());
  second->GetComponent<NewTouch>()->OnTriggerEnter(byOther);
  EXPECT_EQ(first->GetComponent<NewTouch>()->getTriggerTime, (std::vector<float>{0.75f}));
  EXPECT_TRUE(w.registry->fristNodeTrigger) << "the first hit starts the attempt clock";
}

}  // namespace

}  // namespace game
