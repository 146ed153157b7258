// The board's editing operations on the shipped creator panel and node templates.
#include <algorithm>

#include <gtest/gtest.h>

#include "core/data_names.h"
#include "core/extend_can_move.h"
#include "core/manager_game.h"
#include "core/scene_seting.h"
#include "creator/creator_can_move.h"
#include "creator/data_names.h"
#include "creator/get_node_use_time.h"
#include "creator/panel_creator.h"
#include "platform/object.h"
#include "platform/sound/audio_source.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/ui_toggle.h"
#include "platform/world.h"
#include "support/creator_game.h"

namespace game {
namespace {

using creator_test::CreatorGame;

// Gives the clip name on the holder's own audio source. A null holder or one without a source
// yields "(none)", so a failed lookup shows up as a mismatch in the expectation and not as a null
// dereference.
std::string Note(eng::GameObject* holder) {
  auto* source = holder ? holder->GetComponent<eng::AudioSource>() : nullptr;
  return source ? source->CurrentClipName() : "(none)";
}

// The component is not checked for null, so the node must carry GetNodeUseTime. The result is null
// while no ghost is linked.
eng::GameObject* Ghost(eng::GameObject& node) { return node.GetComponent<GetNodeUseTime>()->moveChild.get(); }

// Each test runs on its own game, because the framework builds a new fixture object per test. No
// board, selection or circle state passes from one test to the next.
class Board : public ::testing::Test {
 protected:
  // The order matters: the board can open only once the start scene has given a UI manager. A
  // fatal assertion inside either call also keeps the test body from running.
  void SetUp() override {
    game.Start();
    game.OpenCreator();
  }
  PanelCreator& board() { return game.board(); }
  eng::World& world() { return game.world(); }
  // Finds the toggle by path on each call. Setting it is how the tests reach the board's movable
  // handling, the same route a player's tap takes.
  eng::UiToggle& movableToggle() { return *board().object().Find(paths::kCanmoveToggle)->GetComponent<eng::UiToggle>(); }
  CreatorGame game;
};

// Nothing moves the nodes between the calls, so all three share the start point (0, 0, -1). The
// last one made is a sound node, which is why its note can be checked at the end.
TEST_F(Board, NodesCreatedInARowLieOnTheStartPointTheLastSelectedAndMarked) {
  board().NodeCreate();
  board().ReflectorCreate();
  board().NodeCreate();
  game.run.StepFrames(1);
  const auto nodes = world().FindAllOf<CreatorCanMove>();
  ASSERT_EQ(nodes.size(), 3u);
  for (CreatorCanMove* node : nodes) EXPECT_EQ(node->object().position(), (eng::Vec3{0, 0, -1}));
  // Counts on the search listing nodes in the order they were made, so the back one is the third.
  EXPECT_EQ(board().thisNode.get(), &nodes.back()->object());
  ASSERT_NE(board().chosed.get(), nullptr);
  EXPECT_EQ(board().chosed->position(), (eng::Vec3{0, 0, -1}));
  EXPECT_EQ(Note(board().thisNode.get()), "C3") << "a new sound node sounds C3";
  EXPECT_FALSE(movableToggle().isOn);
}

// The point is counted by its tag, so a second object would be noticed even if the board no longer
// referred to it.
TEST_F(Board, OneAnswerPointAtMostAndNoneSelected) {
  board().WavePointCreat();
  board().WavePointCreat();
  game.run.StepFrames(1);
  EXPECT_EQ(world().FindAllWithTag(tags::kEditorWave).size(), 1u);
  EXPECT_EQ(board().thisNode.get(), nullptr);
  board().RefreshCreator();
  game.run.StepFrames(1);
  board().WavePointCreat();
  game.run.StepFrames(1);
  EXPECT_EQ(world().FindAllWithTag(tags::kEditorWave).size(), 1u) << "a clear lets a new one be placed";
}

TEST_F(Board, TheMovableToggleMakesOneGhostOnTheNodeAndTakesItAway) {
  board().NodeCreate();
  game.run.StepFrames(1);
  eng::GameObject* node = board().thisNode.get();
  movableToggle().SetIsOn(true);
  board().IsCanMove();  // a second report of the same state adds nothing
  game.run.StepFrames(1);
  EXPECT_NE(node->GetComponent<ExtendCanMove>(), nullptr);
  ASSERT_NE(Ghost(*node), nullptr);
  EXPECT_EQ(world().FindAllWithTag(tags::kInterfere).size(), 1u);
  EXPECT_EQ(Ghost(*node)->position(), node->position());
  auto* ghostDrag = Ghost(*node)->GetComponent<CreatorCanMove>();
  EXPECT_EQ(ghostDrag->interfereParent.get(), node);
  // Held as a reference and not read through ghostDrag later, since that raw pointer dies with the
  // ghost. The reference itself turns false once the line is destroyed.
  const eng::ObjectRef line = ghostDrag->childLine;
  ASSERT_TRUE(line);
  movableToggle().SetIsOn(false);
  game.run.StepFrames(1);
  EXPECT_EQ(node->GetComponent<ExtendCanMove>(), nullptr);
  EXPECT_TRUE(world().FindAllWithTag(tags::kInterfere).empty());
  EXPECT_FALSE(line) << "the link line goes with the ghost";
}

// Puts one node into as many states as a swap has to carry over: moved, movable, with a changed
// note and a member of a circle. It then checks that the replacement took on each of them.
TEST_F(Board, SwappingAMovableE3MemberToTwoLayersKeepsItsGhostNoteAndCircleRole) {
  board().NodeCreate();
  game.run.StepFrames(1);
  eng::GameObject* old = board().thisNode.get();
  old->SetPosition({2, 1, -1});
  movableToggle().SetIsOn(true);
  // Differs from the C3 of a new sound node, so a note that was carried over can be told from a
  // default one.
  old->GetComponent<eng::AudioSource>()->SetClip("E3");
  // The ghost and its line are remembered before the swap to prove that the same objects are
  // linked to the new node, and not fresh copies.
  eng::GameObject* ghost = Ghost(*old);
  const eng::ObjectRef line = ghost->GetComponent<CreatorCanMove>()->childLine;
  board().groupMode = true;
  board().trailNode.emplace_back(old);
  // Membership is held in two places, the board's list and the node's own flag, so the test sets
  // both by hand and later checks both on the new node.
  old->GetComponent<CreatorCanMove>()->SetNodeIsTrail(true);
  board().ChangeToNo2();
  game.run.StepFrames(2);
  eng::GameObject* fresh = board().thisNode.get();
  ASSERT_NE(fresh, nullptr);
  ASSERT_NE(fresh, old);
  EXPECT_EQ(fresh->position(), (eng::Vec3{2, 1, 0})) << "layered swaps stand at depth 0";
  EXPECT_EQ(fresh->GetComponent<GetNodeUseTime>()->useTime, 2);
  EXPECT_NE(fresh->GetComponent<ExtendCanMove>(), nullptr);
  EXPECT_EQ(Ghost(*fresh), ghost);
  EXPECT_EQ(ghost->GetComponent<CreatorCanMove>()->interfereParent.get(), fresh);
  // Comparing the references alone would not show that the line survived, so the second half also
  // asks that it is still alive.
  EXPECT_TRUE(ghost->GetComponent<CreatorCanMove>()->childLine == line && line);
  eng::GameObject* first = fresh->Find(paths::kNodeNo1);
  EXPECT_EQ(Note(first), "E3");
  EXPECT_EQ(Note(first ? first->Find(paths::kSecondLayerFromFirst) : nullptr), "E3") << "the deeper layer takes it up";
  ASSERT_EQ(board().trailNode.size(), 1u);
  EXPECT_EQ(board().trailNode.front().get(), fresh);
  EXPECT_TRUE(fresh->GetComponent<CreatorCanMove>()->GetNodeIsTrail());
  EXPECT_EQ(world().FindAllOf<GetNodeUseTime>().size(), 1u) << "the old node is gone";
}

// The centre is also entered as a member beforehand, so the empty list at the end shows that the
// swap took the old entry out and did not hand it on to the new node.
TEST_F(Board, SwappingTheCircleCentreMakesTheNewNodeTheCentreAndNoMember) {
  board().ReflectorCreate();
  game.run.StepFrames(1);
  eng::GameObject* old = board().thisNode.get();
  board().groupMode = true;
  board().groupCenter = old;
  board().trailNode.emplace_back(old);
  old->GetComponent<CreatorCanMove>()->SetNodeIsTrail(true);
  board().ChangeToNormal();
  game.run.StepFrames(1);
  eng::GameObject* fresh = board().thisNode.get();
  EXPECT_EQ(board().groupCenter.get(), fresh);
  EXPECT_TRUE(board().trailNode.empty());
  EXPECT_FALSE(fresh->GetComponent<CreatorCanMove>()->GetNodeIsTrail());
  EXPECT_EQ(fresh->GetComponent<GetNodeUseTime>()->type, "Reflector");
  // A swap to a single-layer node stays at depth -1, unlike the layered swap, which goes to 0.
  EXPECT_EQ(fresh->position().z, -1);
}

// Deletes the member first and the centre second, in one circle. The first deletion must leave
// groupMode on, or the second would have nothing to end.
TEST_F(Board, DeletingTheCentreEndsTheCircleAMemberOnlyLeavesIt) {
  board().NodeCreate();
  board().NodeCreate();
  game.run.StepFrames(1);
  const auto nodes = world().FindAllOf<CreatorCanMove>();
  eng::GameObject* centre = &nodes[0]->object();
  eng::GameObject* member = &nodes[1]->object();
  board().groupMode = true;
  board().groupCenter = centre;
  board().trailNode.emplace_back(member);
  nodes[1]->SetNodeIsTrail(true);
  // Deletion acts on the selected node, so the selection is set by hand before each call.
  board().thisNode = member;
  board().DeleteNode();
  game.run.StepFrames(1);
  EXPECT_TRUE(board().trailNode.empty());
  EXPECT_TRUE(board().groupMode) << "a member's deletion leaves the circle on";
  board().thisNode = centre;
  board().DeleteNode();
  game.run.StepFrames(1);
  EXPECT_FALSE(board().groupMode);
  EXPECT_TRUE(world().FindAllOf<CreatorCanMove>().empty());
  EXPECT_FALSE(board().chosed) << "deletion takes the marker";
}

TEST_F(Board, DeletingWithNothingSelectedOnlyWithdrawsTheExport) {
  board().NodeCreate();
  game.run.StepFrames(1);
  board().saveLocal();  // a draft makes a registry
  // Only the selection is emptied. The marker is a separate reference, which is why it can still
  // be expected at the end.
  board().thisNode = eng::ObjectRef();
  ASSERT_NE(game.registry(), nullptr);
  // Raised first, so that finding it false afterwards can only come from the deletion call.
  game.registry()->editorCanSave = true;
  board().DeleteNode();
  game.run.StepFrames(1);
  EXPECT_FALSE(game.registry()->editorCanSave);
  EXPECT_EQ(world().FindAllOf<CreatorCanMove>().size(), 1u);
  EXPECT_TRUE(board().chosed) << "the marker stays";
}

// Fills the board with a swapped movable node, a muffler, a reflector, answer points, a grid and a
// registry, so that a clear which misses one kind leaves something for the searches below to find.
TEST_F(Board, AClearRemovesEverythingTheBoardPlacedAndLeavesNoRegistryWhileTheGridStays) {
  board().OpenTrainingWheel();
  board().NodeCreate();
  movableToggle().SetIsOn(true);
  board().ChangeToNo3();
  board().MufflerCreate();
  board().ReflectorCreate();
  board().WavePointCreat();
  // With its reference emptied, the board no longer knows of the first point and places another.
  // The object instantiated after that was never known to the board at all, so the clear has to
  // find points by tag and not through thiswave.
  game.run.StepFrames(2);
  // A reload adds a second answer point beside the first.
  board().thiswave = eng::ObjectRef();
  board().WavePointCreat();
  world().Instantiate(std::string(tags::kEditorWave));
  game.run.StepFrames(1);
  ASSERT_GE(world().FindAllWithTag(tags::kEditorWave).size(), 2u);
  board().saveLocal();
  game.run.StepFrames(1);
  ASSERT_NE(game.registry(), nullptr);
  board().RefreshCreator();
  game.run.StepFrames(2);
  EXPECT_TRUE(world().FindAllOf<CreatorCanMove>(true).empty());
  EXPECT_TRUE(world().FindAllOf<GetNodeUseTime>(true).empty());
  EXPECT_TRUE(world().FindAllWithTag(tags::kEditorWave).empty()) << "every answer point";
  EXPECT_TRUE(world().FindAllWithTag(tags::kInterfere).empty());
  EXPECT_TRUE(world().FindAllWithTag(tags::kSceneSetting).empty());
  EXPECT_FALSE(board().chosed);
  EXPECT_TRUE(board().openGrid);
  EXPECT_TRUE(board().tw) << "the grid picture stays";
  EXPECT_TRUE(board().isRefreshing);
}

// Tries each kind of edit while a run is on: creating, swapping, making movable and deleting. The
// node count, the selection and the missing ghost show that none took effect.
TEST_F(Board, DuringATestRunEditsAreRefusedUntouchedAndAClearEndsTheRun) {
  board().NodeCreate();
  game.run.StepFrames(1);
  board().thisNode->SetPosition({3, 0, -1});
  board().WavePointCreat();
  game.run.StepFrames(1);
  board().NodePointCreate();
  ASSERT_TRUE(board().isPlaying);
  eng::GameObject* node = board().thisNode.get();
  // Set to false so that a refused edit which still turned it on would be caught by the check
  // after the frame.
  board().isTouching = false;
  board().NodeCreate();
  board().ReflectorCreate();
  board().ChangeToNo1();
  board().ChangeToNormal();
  movableToggle().SetIsOn(true);
  board().DeleteNode();
  game.run.StepFrames(1);
  EXPECT_FALSE(board().isTouching);
  EXPECT_EQ(world().FindAllOf<GetNodeUseTime>().size(), 1u);
  EXPECT_EQ(board().thisNode.get(), node);
  EXPECT_EQ(node->GetComponent<ExtendCanMove>(), nullptr);
  EXPECT_TRUE(world().FindAllWithTag(tags::kInterfere).empty());
  board().RefreshCreator();
  game.run.StepFrames(1);
  EXPECT_FALSE(board().isPlaying) << "a clear ends the run, so editing works again";
  EXPECT_TRUE(world().FindAllWithTag(tags::kNodeWave).empty());
  board().NodeCreate();
  game.run.StepFrames(1);
  // One node, not two: the clear removed the old one and this one was made after the run had
  // ended.
  EXPECT_EQ(world().FindAllOf<GetNodeUseTime>().size(), 1u);
}

// Five steps are more than the range 0 to 2 holds, so both ends are reached and pressed against
// whatever the starting octave is. A degree of 5 is stored all the same; only the label keeps the
// text of degree 3.
TEST_F(Board, TheOctaveStaysWithinItsStepsAndADegreeOutsideOneToThreeKeepsItsLabel) {
  for (int i = 0; i < 5; ++i) board().yinjieUp();
  EXPECT_EQ(board().yinjie, 2);
  for (int i = 0; i < 5; ++i) board().yinjieDown();
  EXPECT_EQ(board().yinjie, 0);
  auto* label = board().object().Find(paths::kDegreeLabel)->GetComponent<eng::UiText>();
  board().SetDegree(3);
  const std::string crazy = label->text;
  EXPECT_FALSE(crazy.empty());
  board().SetDegree(5);
  EXPECT_EQ(board().Degree, 5);
  EXPECT_EQ(label->text, crazy);
}

TEST_F(Board, TheGridSwitchedOffAndOnGivesTheSamePoints) {
  board().OpenTrainingWheel();
  // Takes a copy, not a reference. Otherwise the comparison after the second switching on would
  // set the board's list against itself.
  const auto points = board().gridNodeV2;
  board().OpenTrainingWheel();
  game.run.StepFrames(1);
  EXPECT_FALSE(board().tw);
  board().OpenTrainingWheel();
  EXPECT_EQ(board().gridNodeV2, points);
  EXPECT_EQ(points.size(), 315u);
  EXPECT_TRUE(board().getTrainingWheel);
}

}  // namespace
}  // namespace game
