// The stage lists' snapping motion on a scripted clock.
#include "ui/scroll_motion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr float kViewport = 1000;

// A motion with a clock of its own, recording the cells it was sent to.
struct Rig {
  // The callback keeps a pointer to this rig, so a rig must not be copied or moved once it is
  // built.
  explicit Rig(int count) {
    motion.SetDataCount(count);
    motion.onScrollTarget = [this](int index) { stored.push_back(index); };
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // The clock moves before the step, so the time and the frame length handed over always
      // agree.
      now += kFrame;
      motion.Step(now, kFrame);
    }
  }
  // A horizontal drag of `cells` cells' travel over `frames` frames, then the release.
  void Fling(float cells, int frames) {
    motion.settings.direction = ScrollSettings::Direction::Horizontal;
    motion.DragStart({0, 0});
    for (int i = 1; i <= frames; ++i) {
      // Positions are measured from the start of the drag, not from the last move, and going left
      // moves the list forward: 2 cells over 10 frames gives -200, -400 and so on to -2000.
      motion.DragMove({-cells * kViewport * static_cast<float>(i) / static_cast<float>(frames), 0}, kViewport);
      // A frame runs after each move, since the release speed comes from travel over time.
      Frames(1);
    }
    motion.DragEnd();
  }
  ScrollMotion motion;
  std::vector<int> stored;
  double now = 0;
};

TEST(ScrollMotionTest, AFastReleaseRunsOnDecaysAndSnapsToTheNearestCellWhichIsStored) {
  Rig rig(10);
  rig.Fling(2, 10);  // two cells in a sixth of a second: 12 cells a second
  const float released = rig.motion.position();
  const float speed = rig.motion.velocity();
  ASSERT_GT(speed, 0.5f);
  rig.Frames(1);
  // The speed keeps 0.03 of itself per second, which is about 0.943 per frame: 12 cells a second
  // would become about 11.3.
  EXPECT_NEAR(rig.motion.velocity(), speed * std::pow(0.03f, static_cast<float>(kFrame)), 1e-3f);
  EXPECT_GT(rig.motion.position(), released) << "runs on";
  rig.Frames(240);
  // Four seconds are plenty to come to rest, and exactly one stored cell shows that the snap was
  // sent once and not on each frame.
  ASSERT_EQ(rig.stored.size(), 1u);
  EXPECT_FALSE(rig.motion.autoScrolling());
  EXPECT_FLOAT_EQ(rig.motion.position(), static_cast<float>(rig.stored[0]));
}

TEST(ScrollMotionTest, ADragPastTheFirstCellStretchesThenTheEndSnapStoresZero) {
  Rig rig(5);
  rig.motion.settings.direction = ScrollSettings::Direction::Horizontal;
  rig.motion.DragStart({0, 0});
  rig.motion.DragMove({kViewport, 0}, kViewport);  // one viewport back from the first cell
  // A full viewport of pull moves the list only to about -0.355 instead of -1, since the stretch
  // resists.
  EXPECT_NEAR(rig.motion.position(), -(1 - 1 / 1.55f), 1e-4f);
  rig.motion.DragEnd();
  rig.Frames(1);
  // Still past the edge one frame after the release: the list eases back and does not jump.
  EXPECT_LT(rig.motion.position(), 0);
  rig.Frames(60);
  EXPECT_EQ(rig.stored, (std::vector<int>{0}));
  EXPECT_FLOAT_EQ(rig.motion.position(), 0);
}

TEST(ScrollMotionTest, ARunOnEndingOnTheLastCellStoresTheLastIndex) {
  // With one cell the first and the last are the same, so the index to store is 0; with four it is
  // 3. The fling is as long as the whole list, enough to run past its end.
  for (int count : {1, 4}) {
    Rig rig(count);
    rig.Fling(static_cast<float>(count), 6);
    rig.Frames(240);
    ASSERT_FALSE(rig.stored.empty()) << count;
    EXPECT_EQ(rig.stored.back(), count - 1) << count;
    EXPECT_FLOAT_EQ(rig.motion.position(), static_cast<float>(count - 1)) << count;
  }
}

// Each call that could move a list is tried on one without cells; none may leave zero or report a
// cell.
TEST(ScrollMotionTest, AnEmptyListIdlesAtZeroAndAFrameWithoutTimeChangesNothing) {
  Rig empty(0);
  empty.motion.UpdatePosition(3);
  empty.motion.ScrollTo(2, 0.3f, 0);
  empty.Fling(1, 5);
  empty.Frames(30);
  EXPECT_FLOAT_EQ(empty.motion.position(), 0);
  EXPECT_TRUE(empty.stored.empty());
  EXPECT_FALSE(empty.motion.autoScrolling());

  Rig rig(5);
  rig.motion.ScrollTo(3, 0.3f, 0);
  // The clock already reads 1, past the scroll's end at 0.3, so a step that looked only at the
  // clock would finish at cell 3. Without a positive frame length the scroll has to stay pending.
  for (double dt : {0.0, -0.5}) rig.motion.Step(1, dt);
  EXPECT_FLOAT_EQ(rig.motion.position(), 0);
  EXPECT_TRUE(rig.motion.autoScrolling());
}

TEST(ScrollMotionTest, ZeroSensitivityHoldsTheListWhileAnEasedScrollStillEnds) {
  Rig rig(5);
  rig.motion.settings.scrollSensitivity = 0;
  rig.motion.ScrollTo(2, 0.4f, rig.now);
  // The drag comes after the eased scroll has begun and must neither move the list nor cancel that
  // scroll. Its 6 frames and the 30 below make 0.6 seconds, past the scroll's 0.4.
  rig.Fling(3, 6);
  rig.Frames(30);
  EXPECT_FLOAT_EQ(rig.motion.position(), 2);
  EXPECT_EQ(rig.stored, (std::vector<int>{2}));
}

TEST(ScrollMotionTest, AnUnrestrictedListGoesTheShortWayRound) {
  Rig rig(10);
  rig.motion.settings.movement = ScrollSettings::Movement::Unrestricted;
  rig.motion.UpdatePosition(9.6f);
  rig.motion.ScrollTo(0, 0, rig.now);
  rig.Frames(1);
  // On a ring of 10, cell 0 also lies at 10, which is 0.4 ahead of 9.6 while 0 is 9.6 behind. The
  // position stays at 10 and is not wrapped back to 0.
  EXPECT_FLOAT_EQ(rig.motion.position(), 10);
}

}  // namespace
}  // namespace game
