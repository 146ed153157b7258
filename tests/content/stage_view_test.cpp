#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/corner_zones.h"
#include "core/data_names.h"
#include "core/manager_game.h"
#include "core/scene_seting.h"
#include "platform/object.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"
#include "platform/world.h"
#include "support/shipped_game.h"

namespace game {

namespace {

using content_test::ShippedGame;
using content_test::ShippedStage;

struct WindowShape {
  const char* name;
  int width, height;
  bool tablet;  // the game manager's tablet layout: width over height below 1.5
};

const WindowShape kShapes[] = {
    {"4:3", 1440, 1080, true}, {"16:10", 1728, 1080, false}, {"16:9", 1920, 1080, false}, {"21:9", 2520, 1080, false}};

// A piece drawn with its glow: it counts as in view only when that much around it is.
constexpr float kPieceReach = 0.6f;

struct Piece {
  std::string name;
  eng::Vec3 at;
};

std::vector<Piece> PiecesOf(eng::World& world) {
  std::vector<Piece> pieces;
  for (std::string_view tag : {tags::kNodeSound, tags::kNodeReflector, tags::kNodeMuffler, tags::kNodeWeaver, tags::kBadNode,
                               tags::kAnchor})
    for (eng::GameObject* o : world.FindAllWithTag(tag)) pieces.push_back({o->name(), o->position()});
  return pieces;
}

// Every shipped stage on every common window shape: the whole field is in view, so every node,
// anchor and muffler shows and the answer can be pressed (in view, out of the corner zones the
// game measures on that window), and the backdrop fills the window beyond the field.
class ViewFitTest : public ::testing::TestWithParam<ShippedStage> {};

TEST_P(ViewFitTest, EveryPieceAndTheAnswerShowOnEveryWindowShape) {
  for (const WindowShape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    ShippedGame game;
    eng::Screen().width = shape.width;
    eng::Screen().height = shape.height;
    game.Start();
    game.Enter(GetParam());
    game.run.StepFrames(1);
    ManagerGame& manager = game.manager();
    EXPECT_EQ(manager.isPad, shape.tablet);
    eng::Camera* camera = eng::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const eng::Vec3 corner = manager.cameraSceneToWorld;
    EXPECT_NEAR(corner.x, camera->HalfWidth(), 1e-3);
    EXPECT_NEAR(corner.y, camera->HalfHeight(), 1e-3);

    for (const Piece& piece : PiecesOf(game.world())) {
      const bool inView = std::fabs(piece.at.x) + kPieceReach <= corner.x && std::fabs(piece.at.y) + kPieceReach <= corner.y;
      EXPECT_TRUE(inView) << piece.name << " at " << piece.at.x << ", " << piece.at.y;
    }
    SceneSeting* registry = SceneSeting::Instance();
    ASSERT_NE(registry, nullptr);
    const eng::Vec3 answer = registry->preferPoint;
    const bool answerInView = std::fabs(answer.x) < corner.x && std::fabs(answer.y) < corner.y;
    EXPECT_TRUE(answerInView && !InCornerZone(answer, corner)) << "answer at " << answer.x << ", " << answer.y;

    auto* render = game.world().GetSystem<eng::RenderSystem>();
    ASSERT_NE(render, nullptr);
    bool filled = false;
    for (const eng::DrawItem& item : render->lastFrame().items) {
      const eng::DrawRect& r = item.rect;
      filled |= item.kind == eng::DrawItem::Kind::Rect && r.color.a == 1 && r.min.x <= 0 && r.min.y <= 0 &&
                r.max.x >= static_cast<float>(shape.width) && r.max.y >= static_cast<float>(shape.height);
    }
    EXPECT_TRUE(filled) << "no backdrop fills the window";
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ViewFitTest, ::testing::ValuesIn(content_test::ShippedStages()),
                         [](const ::testing::TestParamInfo<ShippedStage>& stage) { return stage.param.name; });

// The stage maker balances every stage in the view: the box round its pieces sits in the middle,
// so they reach both sides of both centre lines, while the answer, found by ear, stays away from
// the middle.
class StageBalanceTest : public ::testing::TestWithParam<ShippedStage> {};

TEST_P(StageBalanceTest, PiecesCentredAndTheAnswerAwayFromTheMiddle) {
  constexpr float kOffMiddle = 1.0f;
  constexpr float kAnswerOffCentre = 3.5f;
  ShippedGame game;
  game.Start();
  game.Enter(GetParam());
  eng::Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
  for (const Piece& piece : PiecesOf(game.world())) {
    low = {std::min(low.x, piece.at.x), std::min(low.y, piece.at.y)};
    high = {std::max(high.x, piece.at.x), std::max(high.y, piece.at.y)};
  }
  ASSERT_LE(low.x, high.x) << "no pieces";
  const eng::Vec2 middle{(low.x + high.x) / 2, (low.y + high.y) / 2};
  EXPECT_LT(std::hypot(middle.x, middle.y), kOffMiddle) << "pieces centred on " << middle.x << ", " << middle.y;
  EXPECT_TRUE(low.x < 0 && high.x > 0 && low.y < 0 && high.y > 0) << "every piece in one half of the view";
  SceneSeting* registry = SceneSeting::Instance();
  ASSERT_NE(registry, nullptr);
  EXPECT_GE(std::hypot(registry->preferPoint.x, registry->preferPoint.y), kAnswerOffCentre);
}

INSTANTIATE_TEST_SUITE_P(Shipped, StageBalanceTest, ::testing::ValuesIn(content_test::ShippedStages()),
                         [](const ::testing::TestParamInfo<ShippedStage>& stage) { return stage.param.name; });

}  // namespace

}  // namespace game
