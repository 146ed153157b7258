// Selection by tap, the hold before a drag, the board's edges and the release's snaps, driven by
// the pointer on the headless backend.
#include <gtest/gtest.h>

#include "core/data_names.h"
#include "creator/creator_can_move.h"
#include "creator/panel_creator.h"
#include "platform/object.h"
#include "platform/ui/ui_event_system.h"
#include "platform/world.h"
#include "support/creator_game.h"

namespace game {
namespace {

using creator_test::CreatorGame;

// Each test gets a new game with the creator board already open. Real input goes through game.run:
// PressAt, MoveTo and ReleaseAt set the pointer, and only StepFrames or AdvanceSeconds lets the
// board react, so an expectation placed right after a pointer call would still see the old state.
class Drag : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    game.OpenCreator();
  }
  // A node placed by its button, moved to `at` by code, nothing selected.
  eng::GameObject& Node(eng::Vec3 at, bool layered = false) {
    // NodeCreate leaves the new node in thisNode. The layer change acts on that selection, so it
    // has to come before the selection is cleared below.
    game.board().NodeCreate();
    if (layered) game.board().ChangeToNo1();
    game.run.StepFrames(1);
    eng::GameObject& node = *game.board().thisNode.get();
    node.SetPosition(at);
    // With the selection emptied, a later test that finds thisNode set knows that its own tap did
    // it and not the creation.
    game.board().thisNode = eng::ObjectRef();
    return node;
  }
  // Runs four more frames first, so that a note started by the last input has time to reach the
  // recorded onsets, then counts the ones whose clip name matches exactly.
  int NotesSounded(std::string_view clip) {
    game.run.StepFrames(4);
    int count = 0;
    for (const auto& onset : game.run.onsets()) count += onset.clipName == clip ? 1 : 0;
    return count;
  }
  PanelCreator& board() { return game.board(); }
  CreatorGame game;
};

TEST_F(Drag, AQuickTapSelectsTheNodeATenthOfASecondLaterAndSoundsItsNoteOnce) {
  eng::GameObject& node = Node({3, 2, -1});
  game.run.PressAt(node.position());
  game.run.StepFrames(1);
  game.run.ReleaseAt(node.position());
  game.run.StepFrames(1);
  EXPECT_EQ(board().thisNode.get(), nullptr) << "not yet";
  // The press and release took two frames, and the check above shows that nothing was selected by
  // then. These 0.12 seconds carry the clock just past the tenth of a second that a tap waits.
  game.run.AdvanceSeconds(0.12);
  EXPECT_EQ(board().thisNode.get(), &node);
  EXPECT_EQ(board().chosed->position(), node.position());
  EXPECT_EQ(node.position(), (eng::Vec3{3, 2, -1})) << "a tap does not move it";
  EXPECT_EQ(NotesSounded("C3"), 1);
}

TEST_F(Drag, ATapOnTheAnswerPointOrAGhostSelectsNothing) {
  board().WavePointCreat();
  game.run.StepFrames(1);
  // The answer point is held in thiswave, apart from thisNode, which is why its creation leaves no
  // node selected here.
  eng::GameObject& answer = *board().thiswave.get();
  answer.SetPosition({-4, 1, 0});
  game.run.StepFrames(1);
  game.run.TapAt(answer.position());
  // Twice the tap's delay of a tenth of a second, so a selection that was merely late would still
  // be caught.
  game.run.AdvanceSeconds(0.2);
  EXPECT_EQ(board().thisNode.get(), nullptr);
  EXPECT_FALSE(board().chosed);
}

TEST_F(Drag, AHoldShorterThanTheDragTimeLeavesTheNodeAndALongerOneMovesIt) {
  eng::GameObject& node = Node({0, 0, -1});
  game.run.PressAt(node.position());
  game.run.StepFrames(1);
  // Moving the pointer neither presses nor releases it, so the hold begun above goes on counting
  // while the pointer is already away from the node.
  game.run.input().MoveTo(game.run.ScreenOf({2, 1, -1}));
  game.run.AdvanceSeconds(0.2);
  EXPECT_EQ(node.position(), (eng::Vec3{0, 0, -1}));
  // Brackets the drag time: after one frame and 0.2 seconds the node has not moved, after another
  // 0.2 it is under the pointer. The limit therefore lies between about 0.2 and 0.4 seconds, and a
  // change of it within that range passes here.
  game.run.AdvanceSeconds(0.2);
  EXPECT_NEAR(node.position().x, 2, 1e-3);
  EXPECT_NEAR(node.position().y, 1, 1e-3);
  EXPECT_EQ(node.position().z, -1);
  game.run.ReleaseAt({2, 1, -1});
  game.run.StepFrames(1);
  // The release must reset the hold's clock, or the next press would start with time already
  // counted and drag too early.
  EXPECT_EQ(game.world().FindAllOf<CreatorCanMove>().front()->touchTime, 0);
}

TEST_F(Drag, PastTheBoardsEdgeTheNodeWaitsAtItsLastPlaceInside) {
  eng::GameObject& node = Node({8, 0, -1});
  game.run.PressAt(node.position());
  // Held in place for 0.35 seconds, long enough for the drag to begin, so that the moves below are
  // followed within two frames.
  game.run.AdvanceSeconds(0.35);
  game.run.input().MoveTo(game.run.ScreenOf({10.5f, 0, -1}));
  game.run.StepFrames(2);
  EXPECT_NEAR(node.position().x, 10.5f, 1e-3);
  // The node is not clamped to the edge: with the pointer at 11.5 it keeps 10.5, the last place it
  // had inside, and does not slide on towards 11.
  game.run.input().MoveTo(game.run.ScreenOf({11.5f, 0, -1}));
  game.run.StepFrames(2);
  EXPECT_NEAR(node.position().x, 10.5f, 1e-3) << "x = 11 and beyond is off the board";
  game.run.input().MoveTo(game.run.ScreenOf({9, 1, -1}));
  game.run.StepFrames(2);
  EXPECT_NEAR(node.position().x, 9, 1e-3) << "it follows again once the pointer is back";
  game.run.ReleaseAt({9, 1, -1});
  game.run.StepFrames(1);
}

TEST_F(Drag, WithTheGridOnAReleaseSnapsUnlimitedNodesAtDepthMinusOneLayeredAtZero) {
  board().OpenTrainingWheel();
  eng::GameObject& unlimited = Node({-5, 3, -1});
  eng::GameObject& layered = Node({5, -3, 0}, true);
  // The snap rounds to the nearest whole unit on each axis: 2.4 becomes 2 and -3.6 becomes -4. The
  // layered node below mirrors this, -2.4 to -2 and 3.6 to 4, and differs only in its depth of 0.
  game.DragTo(unlimited, {2.4f, -3.6f, -1});
  EXPECT_EQ(unlimited.position(), (eng::Vec3{2, -4, -1}));
  game.DragTo(layered, {-2.4f, 3.6f, 0});
  EXPECT_NEAR(layered.position().x, -2, 1e-4);
  EXPECT_NEAR(layered.position().y, 4, 1e-4);
  EXPECT_EQ(layered.position().z, 0);
  EXPECT_EQ(board().chosed->position(), layered.position()) << "the marker matches at the release";
}

TEST_F(Drag, ACircleMemberReleasedNearARingLandsOnItAndFarOffStays) {
  eng::GameObject& centre = Node({0, 0, -1});
  eng::GameObject& inner = Node({3, 0, -1});
  eng::GameObject& outer = Node({0, 5, -1});
  eng::GameObject& moved = Node({-6, -2, -1});
  // The circle is put together through the board's state instead of by taps. The centre is at the
  // origin, so the other members' distances from it, 3 for inner and 5 for outer, give the rings
  // that the drags below are measured against.
  board().SetCenter();
  board().groupCenter = &centre;
  board().SetHaveCenter();
  board().canGetCenter = false;
  for (eng::GameObject* member : {&inner, &outer, &moved}) {
    // Membership is kept in two places, the board's list and the node's own flag, and both are set
    // here so that they agree.
    board().trailNode.emplace_back(member);
    member->GetComponent<CreatorCanMove>()->SetNodeIsTrail(true);
  }
  // Released 3.9 from the centre, the node is 0.9 from the ring of 3 and 1.1 from the ring of 5.
  // Only the first is within 1, so the node is pulled along its own direction to (-3, 0).
  game.DragTo(moved, {-3.9f, 0, -1});
  EXPECT_NEAR(moved.position().x, -3, 1e-3) << "onto the ring of radius 3";
  EXPECT_NEAR(moved.position().y, 0, 1e-3);
  EXPECT_EQ(moved.position().z, 0) << "a circle snap stands at depth 0";
  // At 6.5 the nearest ring, the one of radius 5, is 1.5 away, so the release leaves the node
  // where the pointer put it.
  game.DragTo(moved, {-6.5f, 0, -1});
  EXPECT_NEAR(moved.position().x, -6.5f, 1e-3) << "no ring within 1: it stays";
  auto* drag = moved.GetComponent<CreatorCanMove>();
  EXPECT_TRUE(drag->groupUpTrs.empty() && !drag->showTrail) << "the ring previews end with the snap";
}

// The board's panels take the pointer: a node dragged under the open panel of new nodes waits
// at its last place over the board, layered or not, and follows again once the pointer is back.
TEST_F(Drag, ANodeDraggedUnderAPanelWaitsAtItsLastPlaceOverTheBoard) {
  ASSERT_TRUE(game.Click("AllBase/AddBtn"));
  game.run.AdvanceSeconds(1);
  const eng::Vec3 underThePanel{10, 1, -1};
  // Without this check the test could pass for the wrong reason: if the panel did not cover the
  // point, the wait below would not be about panels at all.
  ASSERT_TRUE(eng::UiEventSystem::Of(game.world())->IsScreenPointOverUi(game.run.ScreenOf(underThePanel)));
  for (const bool layered : {false, true}) {
    SCOPED_TRACE(layered ? "layered" : "unlimited");
    // The first pass leaves its node at (5, -1), clear of (2, 1), so the second press meets only
    // the new layered node.
    eng::GameObject& node = Node({2, 1, -1}, layered);
    game.run.PressAt(node.position());
    game.run.AdvanceSeconds(0.4);
    game.run.input().MoveTo(game.run.ScreenOf({4, 1, -1}));
    game.run.StepFrames(2);
    // The place is read back instead of written as a constant because the comparison under the
    // panel is exact: the node may not shift even by a rounding error.
    const eng::Vec3 lastOverTheBoard = node.position();
    EXPECT_NEAR(lastOverTheBoard.x, 4, 1e-3);
    game.run.input().MoveTo(game.run.ScreenOf(underThePanel));
    game.run.StepFrames(3);
    EXPECT_EQ(node.position(), lastOverTheBoard) << "under the panel";
    game.run.input().MoveTo(game.run.ScreenOf({5, -1, -1}));
    game.run.StepFrames(2);
    EXPECT_NEAR(node.position().x, 5, 1e-3) << "back over the board";
    EXPECT_NEAR(node.position().y, -1, 1e-3) << "back over the board";
    game.run.ReleaseAt({5, -1, -1});
    game.run.StepFrames(1);
  }
}

// On a phone the board tells touches on its panels apart from touches on the board.
TEST(PhoneTouch, ATouchOnANodeSelectsItAndATouchOnAButtonIsThePanels) {
  CreatorGame game(eng::PlatformId::Android);
  game.Start();
  game.OpenCreator();
  PanelCreator& board = game.board();
  board.NodeCreate();
  game.run.StepFrames(1);
  eng::GameObject& node = *board.thisNode.get();
  node.SetPosition({-4, 2, -1});
  board.thisNode = eng::ObjectRef();
  game.run.TapAt(node.position());
  game.run.AdvanceSeconds(0.15);
  EXPECT_EQ(board.thisNode.get(), &node);
  EXPECT_FALSE(board.isTouching);
  // Cleared again, so that the last expectation can only be met by the second touch, after the
  // button had set isTouching.
  board.thisNode = eng::ObjectRef();
  ASSERT_TRUE(game.Click("AllBase/NotesBtn"));
  EXPECT_TRUE(board.isTouching) << "the touch is the panel's";
  game.run.PressAt(node.position());
  // Long enough for the tap's tenth of a second to pass, yet shorter than the hold that starts a
  // drag.
  game.run.AdvanceSeconds(0.15);
  game.run.ReleaseAt(node.position());
  game.run.StepFrames(1);
  EXPECT_EQ(board.thisNode.get(), &node) << "a new touch on the board is the board's again";
}

}  // namespace
}  // namespace game
