// Tutorial fingers: in at the first frame the player may act, out when the ripple is released; a
// failure hint only after a lost attempt, and a drag hint goes once it has shown itself.
#include <gtest/gtest.h>

#include <string>

#include "core/manager_game.h"
#include "platform/anim/animator.h"
#include "platform/object.h"
#include "platform/world.h"
#include "support/screens_game.h"
#include "support/test_stages.h"
#include "ui/teaching_arrow.h"

namespace game {
namespace {

using ui_test::ScreensGame;

// The flags are written as JSON literals. The tag "Arrow" is what FingerTest::Object searches by,
// so a finger without it would read as gone.
std::string Finger(const std::string& name, bool lostShow, bool isTouch) {
  return R"({"name": ")" + name + R"(", "tag": "Arrow", "position": [2, 2, -1.5], "components": [
      {"type": "TeachingArrow", "lostShow": )" + (lostShow ? "true" : "false") + R"(, "isTouch": )" +
         (isTouch ? "true" : "false") + R"(},
      {"type": "Animator", "controller": "Finger"}],
    "children": [{"name": "Finger", "components": [{"type": "ShapeRenderer", "shape": "softdisk", "radius": 0.26, "color": "#E6E0D4"}]}]})";
}

// The holder hands its failure-hint setting to its finger.
const std::string kHeldHint = R"({"name": "Held", "components": [
    {"type": "ArrowHaveCricle", "lostShow": true}, {"type": "Animator", "controller": "FingerHolder"}],
  "children": [{"name": "Cricle", "tag": "Cricle", "components": [{"type": "ShapeRenderer", "shape": "ring", "radius": 0.5}]},
    )" + Finger("TeachngArrow", false, true) + "]}";

class FingerTest : public ::testing::Test {
 public:
  FingerTest() {
    // Four fingers cover the combinations of lostShow and isTouch; the fifth sits inside a holder.
    ui_test::AddFourNodes(game, ui_test::kFourNodes,
                          Finger("Tap", false, true) + "," + Finger("Drag", false, false) + "," +
                              Finger("DragHint", true, false) + "," + Finger("TapHint", true, true) + "," + kHeldHint);
    ui_test::AddTestLists(game);
    game.Start();
    game.Enter(ui_test::kFourNodes);
  }
  // Compares the object's own name, not a path from the root: "TeachngArrow" is found although it
  // sits below "Held". Gives nullptr once the finger is gone.
  eng::GameObject* Object(const std::string& path) {
    for (eng::GameObject* arrow : game.world().FindAllWithTag("Arrow"))
      if (arrow->name() == path) return arrow;
    return nullptr;
  }
  // Reads animator layer 0. A missing finger gives "(gone)", so a test can expect its removal like
  // any other state.
  std::string State(const std::string& name) {
    eng::GameObject* finger = Object(name);
    return finger ? finger->GetComponent<eng::Animator>()->CurrentStateName(0) : "(gone)";
  }

  ScreensGame game;
};

TEST_F(FingerTest, FingersComeInWhenThePlayerMayActAndGoOutWhenTheRippleIsReleased) {
  game.run.StepFrames(2);
  EXPECT_EQ(State("Tap"), "FingerOut") << "out of sight during the melody";
  // The finger's own JSON says lostShow false, so true here shows that the holder's value replaced
  // it.
  EXPECT_TRUE(Object("TeachngArrow")->GetComponent<TeachingArrow>()->lostShow) << "from its holder";
  // StepUntil stops at the first frame with "FingerIn", which lets the next check tie that frame
  // to START.
  ASSERT_TRUE(game.run.StepUntil([&] { return State("Tap") == "FingerIn"; }, 30));
  EXPECT_EQ(game.manager().GetGameStage(), GameStage::START) << "in at the first frame of START";
  EXPECT_EQ(State("DragHint"), "FingerOut");
  EXPECT_EQ(State("TeachngArrow"), "FingerOut") << "a held failure hint waits too";
  // A second is enough for the entry to finish; isTouch then decides which standby state follows.
  game.run.AdvanceSeconds(1);
  EXPECT_EQ(State("Tap"), "FingerTouchStandby");
  EXPECT_EQ(State("Drag"), "FingerToStandby");
  game.run.TapAt(ui_test::kAnswer);
  EXPECT_EQ(State("Tap"), "FingerOut");
  EXPECT_EQ(State("Drag"), "FingerOut");
}

TEST_F(FingerTest, AfterALostAttemptOnlyTheFailureHintsComeInAndADragHintGoes) {
  ASSERT_TRUE(game.RunUntilStage(GameStage::START, 30));
  game.run.AdvanceSeconds(1);
  // The lost attempt is simulated: the flag is set and the manager told to show it, with no ripple
  // released, so the ordinary fingers stay in standby.
  game.manager().isFirstLost = true;
  game.manager().ShowFirstLost();
  EXPECT_EQ(State("DragHint"), "FingerIn");
  EXPECT_EQ(State("TapHint"), "FingerIn");
  EXPECT_EQ(State("Tap"), "FingerTouchStandby") << "a finger that is no hint does not react";
  // By now both hints have played their entry. The touch hint settles in standby, while the drag
  // hint has removed itself.
  game.run.AdvanceSeconds(1.2);
  EXPECT_EQ(State("TapHint"), "FingerTouchStandby");
  EXPECT_EQ(State("DragHint"), "(gone)");
  // Called from standby, this has to restart the entry of the hint that stayed.
  game.manager().ShowFirstLost();
  EXPECT_EQ(State("TapHint"), "FingerIn") << "comes in again at every later restart";
}

}  // namespace
}  // namespace game
