// The creator's side panels and caption bar on the headless clock: toggles that ignore a press
// while they slide, the pushes, the one-way hides and the caption's stay.
#include <gtest/gtest.h>

#include "core/manager_game.h"
#include "creator/data_names.h"
#include "creator/panel_creator.h"
#include "platform/object.h"
#include "platform/ui/ui_rect.h"
#include "support/creator_game.h"

namespace game {
namespace {

using creator_test::CreatorGame;

// Moves the panels through the board's own show and hide methods, lets the headless clock run and
// reads where they stand. A shown side panel has a negative x and a hidden one a positive x, while
// the keyboard and the caption bar move in y.
class SidePanels : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    game.OpenCreator();
  }
  // The panel must be alive and carry a UiRect. The value is relative to its anchor, not a
  // position in the world.
  static float X(const eng::ObjectRef& panel) { return panel->GetComponent<eng::UiRect>()->anchoredPosition.x; }
  static float Y(const eng::ObjectRef& panel) { return panel->GetComponent<eng::UiRect>()->anchoredPosition.y; }
  float CaptionY() { return board().object().Find(paths::kCaptions)->GetComponent<eng::UiRect>()->anchoredPosition.y; }
  void Run(double seconds) { game.run.AdvanceSeconds(seconds); }
  PanelCreator& board() { return game.board(); }
  CreatorGame game;
};

// The second press comes 0.5 s into the slide. At 1.2 s the panel stands at -372 and is at rest,
// so that press neither turned it back nor started the slide again.
TEST_F(SidePanels, APressWhileItsSlideRunsDoesNothingAndThePanelEndsWhereTheFirstSentIt) {
  board().ShowOrHideNodeBase();
  Run(0.5);
  board().ShowOrHideNodeBase();
  Run(0.7);
  EXPECT_TRUE(board().nodeShow);
  EXPECT_FALSE(board().nodeMoving);
  EXPECT_FLOAT_EQ(X(board().AddNode), -372);
  board().ShowOrHideNodeBase();  // now it leaves, in 1.2 s by its own toggle
  // Still short of 372 after 1.05 s and exactly there after 1.25 s, which brackets the length of
  // the slide.
  Run(1.05);
  EXPECT_GT(X(board().AddNode), 300);
  EXPECT_LT(X(board().AddNode), 372);
  Run(0.2);
  EXPECT_FLOAT_EQ(X(board().AddNode), 372);
  EXPECT_FALSE(board().nodeShow);
}

// Three panels are brought in and left to settle before the base bar is hidden. The push is then
// sampled at 0.5 s and 1.1 s, on either side of its end, as the flag has to turn between the two.
TEST_F(SidePanels, HidingTheBaseBarPushesOutItsPanelsAndLeavesTheKeyboardAndTheOtherTools) {
  board().ShowOrHideAudioInfo();
  board().ShowOrHideOtherInfo();
  board().ShowOrHideNodeBase();
  Run(1.3);
  board().ShowOrHideBase();
  Run(0.5);
  EXPECT_TRUE(board().nodeShow) << "a pushed panel's flag turns only at the slide's end";
  Run(0.6);
  EXPECT_FALSE(board().nodeShow);
  EXPECT_FLOAT_EQ(X(board().AllBase), 135);
  EXPECT_FLOAT_EQ(X(board().AddNode), 372);
  // This panel and the three after it were not opened here, so the check is that the push leaves
  // them at their hidden places.
  EXPECT_FLOAT_EQ(X(board().GroupBase), 355);
  EXPECT_FLOAT_EQ(X(board().NodeInfo), 372);
  EXPECT_FLOAT_EQ(X(board().AlignInfo), 243);
  EXPECT_FLOAT_EQ(X(board().SceneInfo), 387);
  EXPECT_FLOAT_EQ(Y(board().AudioInfo), 164) << "the keyboard stays";
  EXPECT_FLOAT_EQ(Y(board().OhterInfo), 297.9f) << "the other tools stay";
}

// Showing the second panel of a pair pushes the first out, or leaves it, as the table of pushes
// says.
TEST(SidePanelPushes, ShowingAPanelPushesOutTheOnesThatGiveWayToIt) {
  using Show = void (PanelCreator::*)();
  using Panel = eng::ObjectRef PanelCreator::*;
  // The first panel is shown and must reach firstShownAt, then the second is shown and pushed
  // tells whether the first gives way. The text in what names the row in a failure message.
  struct Case {
    const char* what;
    Show first;
    Panel firstPanel;
    float firstShownAt;
    Show second;
    bool pushed;
  };
  // A push need not work both ways. Align and circle push each other out, but adding a node leaves
  // the circle panel where it is.
  const Case cases[] = {
      {"add, then node", &PanelCreator::ShowOrHideNodeBase, &PanelCreator::AddNode, -372, &PanelCreator::ShowOrHideNodeInfo, true},
      {"node, then level", &PanelCreator::ShowOrHideNodeInfo, &PanelCreator::NodeInfo, -372, &PanelCreator::ShowOrHideSceneInfo, true},
      {"level, then align", &PanelCreator::ShowOrHideSceneInfo, &PanelCreator::SceneInfo, -387, &PanelCreator::ShowOrHideAlignInfo, true},
      {"align, then add", &PanelCreator::ShowOrHideAlignInfo, &PanelCreator::AlignInfo, -243, &PanelCreator::ShowOrHideNodeBase, true},
      {"align, then circle", &PanelCreator::ShowOrHideAlignInfo, &PanelCreator::AlignInfo, -243, &PanelCreator::ShowGroupBase, true},
      {"circle, then align", &PanelCreator::ShowGroupBase, &PanelCreator::GroupBase, -440, &PanelCreator::ShowOrHideAlignInfo, true},
      {"circle, then add", &PanelCreator::ShowGroupBase, &PanelCreator::GroupBase, -440, &PanelCreator::ShowOrHideNodeBase, false},
      {"add, then keyboard", &PanelCreator::ShowOrHideNodeBase, &PanelCreator::AddNode, -372, &PanelCreator::ShowOrHideAudioInfo, false},
  };
  // A new game for each row means no panel left open by one row can push or be pushed in the next.
  for (const Case& c : cases) {
    CreatorGame game;
    game.Start();
    game.OpenCreator();
    PanelCreator& board = game.board();
    (board.*c.first)();
    // Outlasts the 1.2 s slide, so the first panel is at rest before the second is called.
    game.run.AdvanceSeconds(1.3);
    ASSERT_FLOAT_EQ((board.*c.firstPanel)->GetComponent<eng::UiRect>()->anchoredPosition.x, c.firstShownAt) << c.what;
    (board.*c.second)();
    game.run.AdvanceSeconds(1.3);
    const float x = (board.*c.firstPanel)->GetComponent<eng::UiRect>()->anchoredPosition.x;
    if (c.pushed) {
      // Hidden places differ from panel to panel, for instance 372 and 243, so only the sign is
      // checked.
      EXPECT_GT(x, 0) << c.what;
    } else {
      EXPECT_FLOAT_EQ(x, c.firstShownAt) << c.what;
    }
  }
}

// The flag is set after the board has opened, so the layout has to be looked up when the keyboard
// is shown. Only the shown height changes, to 190 from the usual 164; the hidden one is -164.
TEST_F(SidePanels, OnTheNotchedLayoutTheKeyboardStopsHigherAndHidesAsEverywhere) {
  game.manager().isIPhoneX = true;
  board().ShowOrHideAudioInfo();
  Run(1.1);
  EXPECT_FLOAT_EQ(Y(board().AudioInfo), 190);
  board().ShowOrHideAudioInfo();
  Run(1.1);
  EXPECT_FLOAT_EQ(Y(board().AudioInfo), -164);
  EXPECT_FALSE(board().audioShow);
}

// Sampled at 1.02, 2.92, 3.22 and 4.22 s after the call. The caption is fully up at the first two,
// on its way down at the third and back at -82 at the last, which puts the start of its leaving at
// about 3 s.
TEST_F(SidePanels, ACaptionIsWhole1SecondAfterItIsShownAndStartsToLeave2SecondsLater) {
  board().ShowCaptions("请按播放按钮进行测试");
  Run(1.02);
  EXPECT_FLOAT_EQ(CaptionY(), 82);
  Run(1.9);
  EXPECT_FLOAT_EQ(CaptionY(), 82) << "it holds 2 s";
  Run(0.3);
  EXPECT_LT(CaptionY(), 82);
  Run(1);
  EXPECT_FLOAT_EQ(CaptionY(), -82);
}

}  // namespace
}  // namespace game
