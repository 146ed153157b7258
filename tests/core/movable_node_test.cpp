/*
 * Builds small stages with KindStage and checks how a movable node answers drags, tutorial
 * fingers, its ring and anchors. Drags are handed straight to the component, ExtendCanMove on a
 * plain node and UseTime on the first layer of a layered one, with pointer events made by At.
 * Whether a drag counts depends on shared game state, so the tests set the stage and the manager's
 * flags before they drag. Ring and anchors act as the world steps, so those tests run frames and
 * then compare positions, depth included.
 */
#include <gtest/gtest.h>

#include "core/anchor.h"
#include "core/extend_can_move.h"
#include "core/movable_node_finger.h"
#include "core/use_time.h"
#include "creator/creator_can_move.h"
#include "support/kind_stage.h"
#include "ui/panel_game.h"

namespace game {

namespace {

using core_test::Kind;
using core_test::KindStage;
using core_test::NodeSpec;

// Takes the ordinary note spec and sets only the movable flag, so a test differs from a plain note
// stage in nothing else. With layers above 0 the drag goes through the child NodeNo1.
NodeSpec Movable(std::string name, eng::Vec3 at, int layers = 0) {
  NodeSpec node = core_test::Note(std::move(name), at, {0}, {1}, layers);
  node.movable = true;
  return node;
}

// Returns one bare JSON object, so a caller that places several must put the commas between them.
// The name is pasted in unescaped and must hold no quotes. The radius is that of the trigger
// sphere, which sets how far the anchor reaches.
std::string AnchorEntry(const char* name, eng::Vec3 at, float radius) {
  return std::string(R"({"name": ")") + name + R"(", "tag": "Anchor", "position": [)" + std::to_string(at.x) + "," +
         std::to_string(at.y) + "," + std::to_string(at.z) + R"(], "components": [{"type": "SphereCollider", "radius": )" +
         std::to_string(radius) + R"(}, {"type": "Anchor"}]})";
}

// The pointer has depth 0, so a depth of -1 in an expected position cannot come from the pointer.
eng::PointerEvent At(float x, float y) { return {{}, {x, y, 0}}; }

// The view's corner is (8.89, 5): a node follows the pointer within 6.39 of the centre in x
// and 3 in y.
TEST(MovableNode, FollowsThePointerOnlyWhileThePlayerMayPlace) {
  struct Case {
    const char* what;
    GameStage stage;
    eng::PointerEvent pointer;
    bool picked = true, rippleOut = false, demonstration = false, creator = false;
    bool moves;
  };
  // Each refused row spoils one condition of an accepted drag. The pointers of the first two such
  // rows miss by little: 6.5 against 6.39 in x, 3.1 against 3 in y. The others use (-4, 2), well
  // inside the margins, so only the flag or the stage can be the cause.
  const Case cases[] = {
      {"inside the margins", GameStage::START, At(-4, 2.5f), true, false, false, false, true},
      {"beyond the x margin", GameStage::START, At(6.5f, 0), true, false, false, false, false},
      {"beyond the y margin", GameStage::START, At(0, -3.1f), true, false, false, false, false},
      {"not pressed on a node", GameStage::START, At(-4, 2), false, false, false, false, false},
      {"the ripple is out", GameStage::START, At(-4, 2), true, true, false, false, false},
      {"the melody plays", GameStage::START, At(-4, 2), true, false, true, false, false},
      {"stage LISTEN", GameStage::LISTEN, At(-4, 2), true, false, false, false, false},
      {"stage END", GameStage::END, At(-4, 2), true, false, false, false, false},
      {"the creator is open", GameStage::START, At(-4, 2), true, false, false, true, false},
  };
  for (const auto& c : cases) {
    KindStage s({Movable("N", {2, 0, 0})});
    s.SetStage(c.stage);
    ManagerGame& manager = s.game.manager();
    manager.picked = c.picked;
    manager.isPutWave = c.rippleOut;
    manager.EditorMode = c.creator;
    PanelGame::Instance()->isPlayings = c.demonstration;
    s.On<ExtendCanMove>("N")->OnDrag(c.pointer);
    // The node is placed at depth 0 but rests at -1, so a refused drag is also expected at -1.
    const eng::Vec3 expected = c.moves ? eng::Vec3{c.pointer.world.x, c.pointer.world.y, -1} : eng::Vec3{2, 0, -1};
    EXPECT_EQ(s.At("N")->position(), expected) << c.what;
  }
}

// A drag past the margin is dropped whole, not clamped: with the pointer at x 8 the node stays at
// 3 and does not slide on to 6.39. The next pointer inside the margins moves it again without a
// new press.
TEST(MovableNode, APointerBeyondAMarginLeavesTheNodeUntilItComesBack) {
  KindStage s({Movable("N", {2, 0, 0})});
  s.SetStage(GameStage::START);
  s.game.manager().picked = true;
  auto* node = s.On<ExtendCanMove>("N");
  node->OnDrag(At(3, 1));
  node->OnDrag(At(8, 1));
  EXPECT_EQ(s.At("N")->position(), (eng::Vec3{3, 1, -1}));
  node->OnDrag(At(5, -1));
  EXPECT_EQ(s.At("N")->position(), (eng::Vec3{5, -1, -1}));
}

TEST(MovableNode, ALayeredNodeIsDraggedThroughItsFirstLayer) {
  KindStage s({Movable("N", {2, 0, 0}, 2)});
  s.SetStage(GameStage::START);
  s.game.manager().picked = true;
  auto* first = s.On<UseTime>("N/NodeNo1");
  first->OnDrag(At(-3, 2));
  EXPECT_EQ(s.At("N")->position(), (eng::Vec3{-3, 2, 0})) << "at the depth of the view conversion";
  first->OnDrag(At(-7, 2));
  EXPECT_EQ(s.At("N")->position(), (eng::Vec3{-3, 2, 0}));
  s.game.manager().isPutWave = true;
  first->OnDrag(At(1, 1));
  EXPECT_EQ(s.At("N")->position(), (eng::Vec3{-3, 2, 0}));
}

// The hold time grows with each OnDrag call, as no frame runs in between. Ten calls are too short
// to move the node and twenty are enough, so the threshold lies between a sixth and a third of a
// second.
TEST(MovableNode, InTheCreatorAShortDragDoesNotMoveTheNode) {
  KindStage s({core_test::Note("N", {2, 0, 0}, {0}, {1}, 1)});
  s.At("N")->AddComponent<CreatorCanMove>();
  s.game.manager().EditorMode = true;
  auto* first = s.On<UseTime>("N/NodeNo1");
  for (int frame = 0; frame < 10; ++frame) first->OnDrag(At(-4, 1));
  EXPECT_EQ(s.At("N")->position(), (eng::Vec3{2, 0, 0})) << "a sixth of a second";
  for (int frame = 0; frame < 10; ++frame) first->OnDrag(At(-4, 1));
  EXPECT_EQ(s.At("N")->position(), (eng::Vec3{-4, 1, 0}));
  // Release must clear the hold time, or the next short drag would start with time already counted
  // and move the node.
  first->OnRelease(At(-4, 1));
  EXPECT_EQ(first->touchTime, 0);
}

// Counts the hide calls it gets. The constant IsTouch leaves the target as the one difference
// between the two fingers of the test below.
class PointingFinger : public eng::Component, public MovableNodeFinger {
 public:
  eng::ObjectRef target;
  int hidden = 0;
  const eng::GameObject* CanMoveTarget() const override { return target.get(); }
  bool IsTouch() const override { return false; }
  void HideCanMove() override { ++hidden; }
};

TEST(MovableNode, ItsTutorialFingerHidesAtTheFirstDragInPlay) {
  KindStage s({Movable("N", {2, 0, 0}), Movable("Other", {-2, 0, 0})});
  auto finger = [&](const char* name, const char* target) {
    eng::GameObject* arrow = s.game.world().CreateObject(name);
    arrow->SetTag("Arrow");
    auto* f = arrow->AddComponent<PointingFinger>();
    f->target = s.At(target);
    return f;
  };
  PointingFinger* mine = finger("Mine", "N");
  PointingFinger* theirs = finger("Theirs", "Other");
  auto* node = s.On<ExtendCanMove>("N");
  node->OnDrag(At(0, 0));
  EXPECT_EQ(mine->hidden, 0) << "not during the melody";
  s.SetStage(GameStage::START);
  s.game.manager().picked = false;  // a drag that does not move the node still hides it
  node->OnDrag(At(0, 0));
  // A second drag must not hide the finger again, which would raise the count to 2.
  node->OnDrag(At(1, 0));
  EXPECT_EQ(mine->hidden, 1);
  EXPECT_EQ(theirs->hidden, 0);
  EXPECT_EQ(s.At("N")->position(), (eng::Vec3{2, 0, -1}));
}

// The ring starts at scale 1 and grows by scaleSpeed each second, so 1 + 0.5 * 1 = 1.5. The
// tolerance of 0.01 covers one frame's step at 60 frames a second, 0.5 / 60 or about 0.008.
TEST(MovableNode, ItsRingGrowsWhileTheMelodyPlaysAndThePlayerMayPlay) {
  struct Case {
    const char* what;
    GameStage stage;
    bool paused;
    float scaleAfterASecond;
  };
  const Case cases[] = {
      {"melody", GameStage::LISTEN, false, 1.5f},
      {"play", GameStage::START, false, 1.5f},
      {"paused", GameStage::START, true, 1},
      {"after the verdict", GameStage::END, false, 1},
      {"endless demonstration", GameStage::RANDLISTEN, false, 1},
  };
  for (const auto& c : cases) {
    KindStage s({Movable("N", {2, 0, 0})},
                R"({"name": "Ring", "tag": "CanMoveWave", "components": [{"type": "CanMoveWave", "scaleSpeed": 0.5}]})");
    s.SetStage(c.stage);
    PanelGame::Instance()->hasPanleGameStop = c.paused;
    s.game.run.AdvanceSeconds(1);
    EXPECT_NEAR(s.At("Ring")->localScale().x, c.scaleAfterASecond, 0.01) << c.what;
  }
}

// Each anchor is a position and a trigger radius. A pulled node takes the anchor's depth too, so
// the depth in settles also tells whether a pull happened.
struct AnchorCase {
  const char* what;
  std::vector<std::pair<eng::Vec3, float>> anchors;
  eng::Vec3 node;
  eng::Vec3 settles;
};

TEST(Anchors, PullAStayingNodeOntoTheNearestAnchor) {
  // In the second row the node is 0.8 from one anchor and 2.2 from the other, and the smaller
  // distance wins. In the last row the anchors lie at depth -1, where the node rests, so it sits
  // exactly on the second one; the first is 1 away with radius 2 and still must not take it.
  const AnchorCase cases[] = {
      {"one anchor pulls", {{{2, 0, 0}, 1}}, {2.8f, 0, 0}, {2, 0, 0}},
      {"the nearer of two pulls", {{{1, 0, 0}, 2}, {{4, 0, 0}, 2}}, {1.8f, 0, 0}, {1, 0, 0}},
      {"out of reach", {{{5, 0, 0}, 0.5f}}, {2.8f, 0, 0}, {2.8f, 0, -1}},
      {"a node on one anchor is not pulled by another", {{{1, 0, -1}, 2}, {{2, 0, -1}, 2}}, {2, 0, 0}, {2, 0, -1}},
  };
  for (const auto& c : cases) {
    std::string anchors;
    int i = 0;
    for (const auto& [at, radius] : c.anchors) {
      const std::string name = "Anchor" + std::to_string(i++);
      anchors += (anchors.empty() ? "" : ",") + AnchorEntry(name.c_str(), at, radius);
    }
    KindStage s({Movable("N", c.node)}, anchors);
    s.game.run.StepFrames(4);
    EXPECT_EQ(s.At("N")->position(), c.settles) << c.what;
  }
}

// The binding is kept on both sides, as boundNode on the anchor and isBound on the node. The moved
// node is about 0.71 from the anchor, inside its radius of 1, so after the release the next stay
// can pull it back.
TEST(Anchors, ANodeStaysBoundWhileItSitsOnItsAnchorAndIsLetGoWhenMovedOff) {
  KindStage s({Movable("N", {2.8f, 0, 0})}, AnchorEntry("A", {2, 0, 0}, 1));
  s.game.run.StepFrames(4);
  auto* anchor = s.On<Anchor>("A");
  EXPECT_EQ(anchor->boundNode.get(), s.At("N"));
  EXPECT_TRUE(s.On<ExtendCanMove>("N")->isBound);
  s.At("N")->SetPosition({2.5f, 0.5f, 0});  // still within the trigger, off the point
  s.game.run.StepFrames(1);
  s.game.run.StepFrames(1);
  EXPECT_EQ(s.At("N")->position(), (eng::Vec3{2, 0, 0})) << "let go, then pulled back at the next stay";
}

TEST(Anchors, AnAnchorHoldingANodeKeepsAnotherOffIt) {
  KindStage s({Movable("Held", {2.5f, 0, 0}), Movable("N", {5, 0, 0})}, AnchorEntry("A", {2, 0, 0}, 1));
  s.SetStage(GameStage::START);
  s.game.run.StepFrames(4);
  ASSERT_EQ(s.On<Anchor>("A")->boundNode.get(), s.At("Held"));
  s.At("N")->SetPosition({3.2f, 0, -1});  // enters the anchor that holds a node
  s.game.run.StepFrames(2);
  auto* node = s.On<ExtendCanMove>("N");
  EXPECT_EQ(node->triggle.get(), s.At("A"));
  s.game.manager().picked = true;
  // This point is about 0.67 from the anchor's centre and is refused, while (3.5, 0) below is 1.5
  // away and accepted. The limit is on where the node would land, not on its touching the anchor.
  node->OnDrag(At(2.6f, 0.3f));
  EXPECT_EQ(s.At("N")->position().x, 3.2f) << "within 0.8 of the holding anchor";
  node->OnDrag(At(3.5f, 0));
  EXPECT_EQ(s.At("N")->position(), (eng::Vec3{3.5f, 0, -1}));
}

}  // namespace

}  // namespace game
