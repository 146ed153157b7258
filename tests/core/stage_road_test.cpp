/*
 * Plays a two-note stage from its demonstration to the verdict with frames, taps and moving
 * ripples, not with direct calls to judge it. The fixture enters the stage and records when
 * listening begins. Tests that tap wait for START first and for END before they read the result; a
 * stage that does not come within the given seconds ends the test there.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/data_names.h"
#include "core/new_touch.h"
#include "core/scene_seting.h"
#include "platform/object.h"
#include "platform/physics/sphere_collider.h"
#include "platform/world.h"
#include "support/stage_fixture.h"
#include "ui/manager_ui.h"

namespace game {

namespace {

using core_test::GameHarness;

// Two notes half a second apart: from the answer point (0, 0) the ripple reaches the node at
// x 2 first and the node at x 3 half a second later.
class StageRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    game.AddStageScene("Stage", {{"Near", {2, 0, 0}, {0}, {1}, "C4"}, {"Far", {3, 0, 0}, {0.5f}, {2}, "E4"}});
    game.StartGame();
    // Taken before Enter, with one dt added for the step on which listening begins. The onsets are
    // compared to within 1e-9, so being one frame off would fail them.
    listenStart = game.world().time().time + game.run.dt();
    game.Enter("Stage");
  }

  // Looks the node up afresh on each call, so it also serves after a restart; the node must exist.
  NewTouch* Record(const char* node) { return game.world().FindByName(node)->GetComponent<NewTouch>(); }

  GameHarness game;
  double listenStart = 0;
};

TEST_F(StageRoad, DemonstrationSoundsEachNoteAfterTheLeadIn) {
  EXPECT_EQ(game.manager().GetGameStage(), GameStage::LISTEN);
  ASSERT_TRUE(game.RunUntilStage(GameStage::START, 8));
  std::vector<std::pair<std::string, double>> heard;
  for (const eng::Onset& onset : game.run.onsets()) {
    // Kept relative to the start of listening: after a lead-in of 3 s the notes at 0 and 0.5 are
    // due at 3.0 and 3.5.
    heard.emplace_back(onset.clipName, onset.stampTime - listenStart);
    EXPECT_FALSE(onset.late) << "each note is stamped with its due moment and mixed to the sample";
    EXPECT_EQ(onset.sample, onset.scheduledSample);
  }
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].first, "C4");
  EXPECT_NEAR(heard[0].second, 3.0, 1e-9);
  EXPECT_EQ(heard[1].first, "E4");
  EXPECT_NEAR(heard[1].second, 3.5, 1e-9);
  // START comes once the HUD's "BgSideOut" has played through, at least 1.2 s after the last note.
  EXPECT_GE(game.world().time().time - listenStart, 3.5 + 1.2 + 0.5);
  EXPECT_TRUE(game.manager().pickWavePrepare == false) << "a press after the demonstration arms anew";
}

TEST_F(StageRoad, AReleaseAtTheAnswerWinsWithThreeStars) {
  ASSERT_TRUE(game.RunUntilStage(GameStage::START, 8));
  // The distance to the answer point is 0.5, from 0.16 + 0.09 = 0.25.
  game.run.TapAt({0.4f, 0.3f, 0});  // within the snap radius
  EXPECT_TRUE(game.manager().isPutWave);
  EXPECT_EQ(game.manager().WavePosition, (eng::Vec3{0, 0, 0})) << "snapped onto the answer point";
  ASSERT_TRUE(game.RunUntilStage(GameStage::END, 4));
  EXPECT_TRUE(game.manager().gameIsWin);
  EXPECT_EQ(game.manager().WinfinalStar, 3);
  EXPECT_NE(ManagerUI::Instance()->GetPanelWin(), nullptr) << "the UI manager was asked for WIN";
  EXPECT_EQ(Record("Near")->nodeNum, (std::vector<int>{1}));
  EXPECT_EQ(Record("Far")->nodeNum, (std::vector<int>{2}));
  // A contact is noticed on a frame, so the recorded time may be off by one frame of 1/60 s.
  EXPECT_NEAR(Record("Far")->getTriggerTime.at(0), 0.5f, 1.0 / 60 + 1e-6);
}

TEST_F(StageRoad, AFarReleaseLosesAndTheStageRestartsItself) {
  ASSERT_TRUE(game.RunUntilStage(GameStage::START, 8));
  // Too far out to snap, and from here Far is 2 away and Near 3, so the notes are reached in the
  // wrong order.
  game.run.TapAt({5, 0, 0});
  ASSERT_TRUE(game.RunUntilStage(GameStage::END, 4));
  EXPECT_FALSE(game.manager().gameIsWin);
  EXPECT_EQ(ManagerUI::Instance()->GetPanelWin(), nullptr);
  EXPECT_EQ(game.manager().failCount, 1);
  ASSERT_TRUE(game.RunUntilStage(GameStage::START, 2)) << "LoseOut, then 1 s, then the restart";
  EXPECT_TRUE(game.manager().isFirstLost);
  EXPECT_TRUE(Record("Near")->getTriggerTime.empty());
  EXPECT_TRUE(Record("Far")->nodeNum.empty());
  EXPECT_EQ(game.world().FindWithTag(tags::kNodeWave), nullptr) << "the running ripples are gone";
  EXPECT_FLOAT_EQ(game.world().FindByName("Near")->GetComponent<eng::SphereCollider>()->radius, 0.6f);
  EXPECT_FALSE(game.manager().isPutWave);

  game.run.AdvanceSeconds(0.1);
  // The exact answer now wins, which shows that the lost attempt left nothing behind that spoils
  // the next.
  game.run.TapAt({0, 0, 0});
  ASSERT_TRUE(game.RunUntilStage(GameStage::END, 4));
  EXPECT_TRUE(game.manager().gameIsWin);
}

}  // namespace

}  // namespace game
