#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <utility>

#include "core/corner_zones.h"
#include "core/data_names.h"
#include "core/extend_can_move.h"
#include "core/manager_game.h"
#include "core/new_touch.h"
#include "core/node_animation_seting.h"
#include "core/node_wave.h"
#include "core/note_names.h"
#include "core/scene_seting.h"
#include "platform/object.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/sound/audio_source.h"
#include "platform/world.h"
#include "support/shipped_game.h"
#include "ui/manager_ui.h"

namespace game {

namespace {

using content_test::ShippedGame;
using content_test::ShippedStage;

// The longest demonstration and attempt a shipped stage may take, in game seconds.
constexpr double kLongestListen = 40;
constexpr double kLongestAttempt = 30;

struct Note {
  double at;
  std::string clip;
  friend bool operator<(const Note& a, const Note& b) { return std::tie(a.at, a.clip) < std::tie(b.at, b.clip); }
};

// Every stage is played the way the player plays it: reached through its scene or through the
// challenge list, listened to, then answered.
class ShippedStageTest : public ::testing::TestWithParam<ShippedStage> {
 protected:
  void SetUp() override {
    game.Start();
    game.Enter(GetParam());
    listenStart = game.world().time().time;
    ASSERT_EQ(game.manager().GetGameStage(), GameStage::LISTEN);
    registry = SceneSeting::Instance();
    ASSERT_NE(registry, nullptr);
    ASSERT_FALSE(registry->allNode.empty());
  }

  void TearDown() override { EXPECT_TRUE(game.errors().empty()) << game.errors().front(); }

  // The melody the stage data asks for, at its demonstration's times.
  std::vector<Note> ExpectedDemonstration() {
    auto* scheduler = game.world().FindFirstOf<NodeAnimationSeting>();
    std::vector<Note> notes;
    for (const eng::ObjectRef& node : registry->allNode) {
      auto* record = node->GetComponent<NewTouch>();
      auto* source = node->GetComponent<eng::AudioSource>();
      if (!record || !source) continue;
      for (float t : record->rightTimes) notes.push_back({listenStart + scheduler->StopTimes + t, source->CurrentClipName()});
    }
    std::sort(notes.begin(), notes.end());
    return notes;
  }

  std::vector<Note> HeardNotes() const {
    std::vector<Note> heard;
    for (const eng::Onset& onset : game.run.onsets())
      if (NoteIndex(onset.clipName)) heard.push_back({onset.stampTime, onset.clipName});
    std::sort(heard.begin(), heard.end());
    return heard;
  }

  // A point in the view, clear of the top corner zones and of every node's press area, as far
  // from the answer point as the view allows.
  eng::Vec3 FarFromTheAnswer() const {
    const eng::Vec3 corner = eng::Camera::Main()->ViewTopRight();
    const eng::Vec3 answer = registry->preferPoint;
    eng::Vec3 best = answer;
    float bestDistance = 0;
    for (float x = -corner.x + 1; x <= corner.x - 1; x += 0.5f) {
      for (float y = -corner.y + 1; y <= corner.y - 3.5f; y += 0.5f) {
        const eng::Vec3 p{x, y, 0};
        const bool onNode = std::any_of(registry->allNode.begin(), registry->allNode.end(), [&](const eng::ObjectRef& n) {
          return std::hypot(n->position().x - x, n->position().y - y) < 1.2f;
        });
        const float d = eng::Distance(p, answer);
        if (!onNode && d > bestDistance) {
          best = p;
          bestDistance = d;
        }
      }
    }
    return best;
  }

  // The drags the answer needs: every movable node onto the anchor named after it, which holds
  // its place.
  void MoveMovableNodes() {
    for (const eng::ObjectRef& node : registry->allNode) {
      if (!node || !node->GetComponent<ExtendCanMove>()) continue;
      eng::GameObject* anchor = game.world().FindByName(node->name() + "Anchor");
      ASSERT_NE(anchor, nullptr) << node->name() << " moves but no anchor holds its place";
      const eng::Vec3 place = anchor->position();
      // START, and the end of every drag, let go of the pick a moment later: a drag begun
      // before then stops.
      game.run.AdvanceSeconds(0.1);
      game.run.DragFromTo(node->position(), place);
      EXPECT_NEAR(node->position().x, place.x, 1e-4) << node->name() << " did not reach its place";
      EXPECT_NEAR(node->position().y, place.y, 1e-4) << node->name() << " did not reach its place";
    }
    game.run.AdvanceSeconds(0.1);
  }

  void PlayTheAnswerToThreeStars() {
    ASSERT_TRUE(game.RunUntilStage(GameStage::START, kLongestListen));
    ASSERT_NO_FATAL_FAILURE(MoveMovableNodes());
    game.run.TapAt(registry->preferPoint);
    ASSERT_TRUE(game.manager().isPutWave);
    ASSERT_TRUE(game.RunUntilStage(GameStage::END, kLongestAttempt));
    EXPECT_TRUE(game.manager().gameIsWin);
    EXPECT_EQ(game.manager().WinfinalStar, 3);
    eng::GameObject* win = ManagerUI::Instance()->GetPanelWin();
    ASSERT_NE(win, nullptr) << "the win screen was not asked for";
    EXPECT_TRUE(win->activeInHierarchy());
  }

  ShippedGame game;
  SceneSeting* registry = nullptr;
  double listenStart = 0;
};

TEST_P(ShippedStageTest, DemonstrationSoundsTheMelodyOnTheBeatThenStarts) {
  ASSERT_TRUE(game.RunUntilStage(GameStage::START, kLongestListen));
  // Read once the scheduler has set its lead-in (longer on a stage with intro texts).
  const std::vector<Note> expected = ExpectedDemonstration();
  const std::vector<Note> heard = HeardNotes();
  ASSERT_EQ(heard.size(), expected.size());
  for (std::size_t i = 0; i < heard.size(); ++i) {
    EXPECT_EQ(heard[i].clip, expected[i].clip) << "note " << i;
    EXPECT_NEAR(heard[i].at, expected[i].at, 1e-5) << "note " << i << " (" << heard[i].clip << ")";
  }
  // START waits for the HUD's "BgSideOut", started 1.2 s after the last note.
  EXPECT_GT(game.world().time().time, expected.back().at + 1.2);
}

TEST_P(ShippedStageTest, AnswerWinsWithThreeStars) { PlayTheAnswerToThreeStars(); }

TEST_P(ShippedStageTest, ReleaseFarFromTheAnswerLosesAndTheStageRestartsItself) {
  ASSERT_TRUE(game.RunUntilStage(GameStage::START, kLongestListen));
  game.run.TapAt(FarFromTheAnswer());
  ASSERT_TRUE(game.manager().isPutWave);
  ASSERT_TRUE(game.RunUntilStage(GameStage::END, kLongestAttempt));
  EXPECT_FALSE(game.manager().gameIsWin);
  EXPECT_EQ(ManagerUI::Instance()->GetPanelWin(), nullptr);
  ASSERT_TRUE(game.RunUntilStage(GameStage::START, 3)) << "the lose sequence restarts the stage";
  EXPECT_EQ(game.manager().failCount, 1);
  EXPECT_FALSE(game.manager().isPutWave);
  EXPECT_EQ(game.world().FindWithTag(tags::kNodeWave), nullptr);
  for (const eng::ObjectRef& node : registry->allNode) EXPECT_TRUE(node->GetComponent<NewTouch>()->getTriggerTime.empty());
}

// The player sees every node and can press the answer point: all inside the view and out of the
// two top corner zones where a press never arms the ripple (top right: x > cx - 7, top left:
// x < -(cx - 6), both above cy - 3, with (cx, cy) the view's top-right corner). The answer is
// found by ear, so it is not in the middle of the view.
TEST_P(ShippedStageTest, NodesAndAnswerLieInTheViewClearOfTheCornerZones) {
  const eng::Vec3 corner = eng::Camera::Main()->ViewTopRight();
  const auto playable = [&](eng::Vec3 p) {
    const bool inView = std::fabs(p.x) < corner.x && std::fabs(p.y) < corner.y;
    return inView && !InCornerZone(p, corner);
  };
  for (const eng::ObjectRef& node : registry->allNode)
    EXPECT_TRUE(playable(node->position())) << node->name() << " at " << node->position().x << ", " << node->position().y;
  const eng::Vec3 answer = registry->preferPoint;
  EXPECT_TRUE(playable(answer)) << "answer at " << answer.x << ", " << answer.y;
  EXPECT_GT(std::hypot(answer.x, answer.y), 3) << "the answer point sits in the middle of the view";
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedStageTest, ::testing::ValuesIn(content_test::ShippedStages()),
                         [](const ::testing::TestParamInfo<ShippedStage>& stage) { return stage.param.name; });

// On a tablet's 4:3 window the view reaches higher and lower than the field, not less wide, and
// the corner zones and drag limits follow the window: every stage still plays to three stars.
class TabletStageTest : public ShippedStageTest {
 protected:
  void SetUp() override {
    eng::Screen().width = 1440;
    eng::Screen().height = 1080;
    ShippedStageTest::SetUp();
  }
};

TEST_P(TabletStageTest, AnswerWinsWithThreeStars) { PlayTheAnswerToThreeStars(); }

INSTANTIATE_TEST_SUITE_P(Shipped, TabletStageTest, ::testing::ValuesIn(content_test::ShippedStages()),
                         [](const ::testing::TestParamInfo<ShippedStage>& stage) { return stage.param.name; });

// A muffler waits beyond the answer's last note: a ripple released beside it is muffled before
// the melody ends, and the attempt is lost.
class MuffledStageTest : public ShippedStageTest {
 protected:
  // A playable point a little way from the muffler, clear of every node and anchor.
  std::optional<eng::Vec3> BesideTheMuffler(const eng::GameObject& muffler) {
    const eng::Vec3 corner = eng::Camera::Main()->ViewTopRight();
    const auto& objects = game.world().AllObjects();
    for (float reach : {1.3f, 1.6f, 2.0f}) {
      for (int k = 0; k < 48; ++k) {
        const double angle = 2 * std::numbers::pi * k / 48;
        const eng::Vec3 p{muffler.position().x + reach * static_cast<float>(std::cos(angle)),
                          muffler.position().y + reach * static_cast<float>(std::sin(angle)), 0};
        const bool inView = std::fabs(p.x) < corner.x - 1 && std::fabs(p.y) < corner.y - 1;
        const bool inCorner = p.y > corner.y - 3 && (p.x > corner.x - 7 || p.x < -(corner.x - 6));
        const bool clear = std::none_of(objects.begin(), objects.end(), [&](const auto& o) {
          const bool piece = o->CompareTag(tags::kNodeSound) || o->CompareTag(tags::kAnchor);
          return piece && std::hypot(o->position().x - p.x, o->position().y - p.y) < 1.2f;
        });
        if (inView && !inCorner && clear) return p;
      }
    }
    return std::nullopt;
  }
};

TEST_P(MuffledStageTest, RippleMuffledBeforeTheMelodyEndsLoses) {
  ASSERT_TRUE(game.RunUntilStage(GameStage::START, kLongestListen));
  ASSERT_NO_FATAL_FAILURE(MoveMovableNodes());
  eng::GameObject* muffler = game.world().FindWithTag(tags::kNodeMuffler);
  ASSERT_NE(muffler, nullptr);
  const auto press = BesideTheMuffler(*muffler);
  ASSERT_TRUE(press) << "no playable point beside the muffler";
  game.run.TapAt(*press);
  ASSERT_TRUE(game.manager().isPutWave);
  bool muffled = false;
  ASSERT_TRUE(game.run.StepUntil([&] {
    for (eng::GameObject* ripple : game.world().FindAllWithTag(tags::kNodeWave))
      if (ripple->GetComponent<NodeWave>()->isTouchMuffler) muffled = true;
    return game.manager().GetGameStage() == GameStage::END;
  }, kLongestAttempt));
  EXPECT_TRUE(muffled) << "the ripple never reached the muffler";
  EXPECT_FALSE(game.manager().gameIsWin);
  EXPECT_EQ(ManagerUI::Instance()->GetPanelWin(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Shipped, MuffledStageTest, ::testing::ValuesIn(content_test::ShippedStagesWithMufflers()),
                         [](const ::testing::TestParamInfo<ShippedStage>& stage) { return stage.param.name; });

}  // namespace

}  // namespace game
