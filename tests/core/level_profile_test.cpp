/*
 * Checks how LightOfNode turns a node in the world into the light data of a level, and how the
 * result changes with the writer profile. The tests build objects by hand in a bare World, without
 * a stage. Reading a node can change it: its hit record is sorted in place, so later calls on the
 * same node see the sorted lists.
 */
#include <gtest/gtest.h>

#include "core/extend_can_move.h"
#include "core/level_profile.h"
#include "core/new_touch.h"
#include "creator/get_node_use_time.h"
#include "platform/object.h"
#include "platform/sound/audio_source.h"
#include "platform/world.h"

namespace game {

namespace {

// A movable one-layer sound node at (1, 2) whose ghost stands at (4, 5).
struct MovableNode {
  // The record and the clip sit on the child NodeNo1, the descriptor on the root. The hits are
  // stored out of order, 0.5 with number 2 before 0 with number 1, so a sort that lost the pairing
  // would show.
  MovableNode() {
    root = world.CreateObject("Node");
    root->SetPosition({1, 2, 0});
    auto* descriptor = root->AddComponent<GetNodeUseTime>();
    descriptor->useTime = 1;
    descriptor->type = "Normal";
    eng::GameObject* ghost = world.CreateObject("Ghost");
    ghost->SetPosition({4, 5, 0});
    descriptor->moveChild = ghost;
    root->AddComponent<ExtendCanMove>();
    eng::GameObject* first = world.CreateObject("NodeNo1", root);
    record = first->AddComponent<NewTouch>();
    record->getTriggerTime = {0.5f, 0};
    record->nodeNum = {2, 1};
    first->AddComponent<eng::AudioSource>()->clip = eng::ClipRef{"E4"};
  }
  eng::World world;
  eng::GameObject* root;
  NewTouch* record;
};

TEST(LevelProfile, EachWriterDescribesANodeItsOwnWay) {
  MovableNode node;
  const auto endless = LightOfNode(*node.root, WriterProfile::Endless);
  ASSERT_TRUE(endless);
  EXPECT_FLOAT_EQ(endless->x, 4) << "a movable node starts at its ghost";
  EXPECT_FALSE(endless->canMoveRight);
  EXPECT_TRUE(endless->movable);
  EXPECT_EQ(endless->useLayers, 1);
  EXPECT_EQ(endless->note, "E4") << "taken from the first layer, which holds the record";
  ASSERT_TRUE(endless->hits);
  EXPECT_EQ(endless->hits->times, (std::vector<float>{0, 0.5f}));
  EXPECT_EQ(endless->hits->numbers, (std::vector<int>{1, 2}));
  EXPECT_EQ(node.record->getTriggerTime, (std::vector<float>{0, 0.5f})) << "sorted in place";

  const auto exported = LightOfNode(*node.root, WriterProfile::Export);
  // Export adds canMoveRight, the node's own place, here with y 2; Endless leaves it empty.
  ASSERT_TRUE(exported && exported->canMoveRight);
  EXPECT_FLOAT_EQ(exported->canMoveRight->y, 2);
  EXPECT_TRUE(exported->hits);
  const auto draft = LightOfNode(*node.root, WriterProfile::Draft);
  ASSERT_TRUE(draft);
  EXPECT_FALSE(draft->hits);
  EXPECT_EQ(draft->note, "E4");
}

TEST(LevelProfile, OnlyNodeRootsOfAKnownKindAreWritten) {
  eng::World world;
  // The same object is tried three times: without a descriptor, with a type that matches no kind,
  // and with a known one. It has no audio source, and no note comes out.
  eng::GameObject* decor = world.CreateObject("Decor");
  EXPECT_FALSE(LightOfNode(*decor, WriterProfile::Endless));
  decor->AddComponent<GetNodeUseTime>()->type = "Weaver";
  EXPECT_FALSE(LightOfNode(*decor, WriterProfile::Endless));
  decor->GetComponent<GetNodeUseTime>()->type = "Muffler";
  const auto muffler = LightOfNode(*decor, WriterProfile::Endless);
  ASSERT_TRUE(muffler);
  EXPECT_EQ(muffler->kind, NodeKind::Muffler);
  EXPECT_FALSE(muffler->note);
}

}  // namespace

}  // namespace game
