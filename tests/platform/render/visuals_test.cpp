/*
 * Checks what the shape, sprite and line components put into a draw list, without rendering
 * pixels. Draw runs one component through the fixture's camera into a fresh list, and ScaledChild
 * supplies an object whose position and scale come from two levels of transforms, so a forgotten
 * parent shows in the numbers. Later tests cover refused line edits and scene data that sets the
 * same fields by name.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/render/line_renderer.h"
#include "platform/render/shape_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "render_test_support.h"
#include "support/memory_data.h"

namespace eng {
namespace {

class VisualsTest : public test::CameraFixture {
 protected:
  DrawList Draw(const Drawable& drawable) {
    DrawList list;
    drawable.AppendDraws(*camera, list);
    return list;
  }
  // World position (2, 2, 3), world scale (2, 1.5, 1): screen centre (120, 30).
  GameObject* ScaledChild() {
    // World x is 1 + 0.5 x 2 = 2, because the parent's scale stretches the child's offset; the y
    // scale is 0.5 x 3 = 1.5. The world origin is at pixel (100, 50) with 10 px a unit and y
    // turned downwards, so (2, 2) lands at (120, 30).
    GameObject* parent = world.CreateObject("Parent");
    parent->SetLocalPosition({1, 2, 3});
    parent->SetLocalScale({2, 0.5f, 1});
    GameObject* child = world.CreateObject("Child", parent);
    child->SetLocalPosition({0.5f, 0, 0});
    child->SetLocalScale({1, 3, 1});
    return child;
  }
};

TEST_F(VisualsTest, ShapeIsPlacedByTheCameraAndSizedByTheLargerWorldScale) {
  struct Case {
    ShapeKind shape;
    float ringWidth, softness;  // expected in the draw
  };
  // The component has both fields set in every case, and the draw should carry just what its kind
  // uses. A ring gets 0.1 units x scale 2 x 10 px = 2 px; softness is passed on unscaled, and a
  // glow gets 1 whatever the field says.
  for (Case c : {Case{ShapeKind::Disk, 0, 0}, Case{ShapeKind::Ring, 2, 0}, Case{ShapeKind::Glow, 0, 1},
                 Case{ShapeKind::SoftDisk, 0, 0.3f}}) {
    auto* shape = ScaledChild()->AddComponent<ShapeRenderer>();
    shape->shape = c.shape;
    shape->radius = 0.5f;
    shape->ringWidth = 0.1f;
    shape->softness = 0.3f;
    DrawList list = Draw(*shape);
    ASSERT_EQ(list.items.size(), 1u);
    const DrawCircle& circle = list.items[0].circle;
    EXPECT_EQ(list.items[0].kind, DrawItem::Kind::Circle);
    EXPECT_FLOAT_EQ(circle.center.x, 120);
    EXPECT_FLOAT_EQ(circle.center.y, 30);
    EXPECT_FLOAT_EQ(circle.radius, 10) << "0.5 units x scale 2 x 10 px";
    EXPECT_FLOAT_EQ(circle.ringWidth, c.ringWidth);
    EXPECT_FLOAT_EQ(circle.softness, c.softness);
    EXPECT_EQ(shape->Key().depth, 3) << "sorted by world z";
  }
}

TEST_F(VisualsTest, ColourTargetsDriveTheDrawnColour) {
  struct Case {
    const char* name;
    std::function<Component*(GameObject&)> add;
    std::function<Color(const DrawItem&)> drawn;
  };
  const Case cases[] = {
      {"shape", [](GameObject& o) { return o.AddComponent<ShapeRenderer>(); }, [](const DrawItem& i) { return i.circle.color; }},
      {"sprite", [](GameObject& o) { return o.AddComponent<SpriteRenderer>(); }, [](const DrawItem& i) { return i.rect.color; }},
      {"line",
       [](GameObject& o) {
         auto* line = o.AddComponent<LineRenderer>();
         // A line with fewer than two points draws nothing, and the item count below would fail.
         line->SetPositions({{0, 0, 0}, {1, 0, 0}});
         return line;
       },
       [](const DrawItem& i) { return i.line.color; }},
  };
  for (const Case& c : cases) {
    Component* component = c.add(*world.CreateObject(c.name));
    // The cast goes sideways from Component to an interface and gives null if the class does not
    // implement it.
    auto* target = dynamic_cast<ColorTarget*>(component);
    ASSERT_NE(target, nullptr) << c.name;
    target->SetColor({1, 0.5f, 0, 0.25f});
    EXPECT_EQ(target->GetColor(), (Color{1, 0.5f, 0, 0.25f})) << c.name;
    DrawList list = Draw(*dynamic_cast<Drawable*>(component));
    ASSERT_EQ(list.items.size(), 1u) << c.name;
    EXPECT_EQ(c.drawn(list.items[0]), (Color{1, 0.5f, 0, 0.25f})) << c.name;
  }
}

TEST_F(VisualsTest, SpriteFillsItsSizeStretchedByScale) {
  auto* sprite = ScaledChild()->AddComponent<SpriteRenderer>();
  sprite->sprite = SpriteKind::Panel;
  sprite->size = {2, 1};
  DrawList list = Draw(*sprite);
  ASSERT_EQ(list.items.size(), 1u);
  const DrawRect& rect = list.items[0].rect;
  EXPECT_EQ(rect.sprite, "panel");
  // 2 x 1 units scaled by (2, 1.5): 40 x 15 px around (120, 30).
  EXPECT_FLOAT_EQ(rect.min.x, 100);
  EXPECT_FLOAT_EQ(rect.max.x, 140);
  EXPECT_FLOAT_EQ(rect.min.y, 22.5f);
  EXPECT_FLOAT_EQ(rect.max.y, 37.5f);
}

TEST_F(VisualsTest, LinePointsInWorldOrObjectSpace) {
  GameObject* holder = ScaledChild();
  auto* line = holder->AddComponent<LineRenderer>();
  line->width = 0.3f;
  // Growing the line fills in zero points, so point 0 is the world origin and draws at (100, 50).
  // Point 1 at (1, 1) is 10 px right and 10 px up. The holder's transform plays no part in this
  // mode.
  line->SetPositionCount(2);
  line->SetPosition(1, {1, 1, 0});
  DrawList inWorld = Draw(*line);
  ASSERT_EQ(inWorld.items.size(), 1u);
  EXPECT_EQ(inWorld.items[0].line.points, (std::vector<Vec2>{{100, 50}, {110, 40}}));
  EXPECT_FLOAT_EQ(inWorld.items[0].line.width, 3) << "width ignores scale";

  // Now (1, 1) means x = 2 + 1 x 2 = 4 and y = 2 + 1 x 1.5 = 3.5 in the world, which is pixel
  // (140, 15).
  line->useWorldSpace = false;
  // Offsets from (2, 2) scaled by (2, 1.5).
  EXPECT_EQ(Draw(*line).items[0].line.points, (std::vector<Vec2>{{120, 30}, {140, 15}}));
}

TEST_F(VisualsTest, LineRefusesPointsOutsideItAndNeedsTwoToDraw) {
  auto* line = world.CreateObject("Line")->AddComponent<LineRenderer>();
  line->SetPositions({{1, 2, 0}});
  EXPECT_TRUE(Draw(*line).items.empty());
  test::LogCapture log;
  // Index 1 equals the count and is the first one out of range: setting it does not grow the line.
  // With the two negative values and the read of index 4 that makes four refusals, one log line
  // apiece.
  line->SetPosition(1, {5, 5, 5});
  line->SetPosition(-1, {5, 5, 5});
  line->SetPositionCount(-3);
  EXPECT_EQ(line->GetPosition(4), (Vec3{}));
  EXPECT_EQ(log.lines.size(), 4u);
  EXPECT_EQ(line->points, (std::vector<Vec3>{{1, 2, 0}}));
}

TEST_F(VisualsTest, SceneDataSetsVisualsAndRefusesUnknownNames) {
  test::MemoryData data;
  data.Install(world);
  data.Scene("Good", R"([{"name": "Ripple", "components": [
      {"type": "ShapeRenderer", "shape": "ring", "radius": 2, "ringWidth": 0.25, "color": "#FF000080"},
      {"type": "SpriteRenderer", "sprite": "glow", "size": [3, 4]},
      {"type": "LineRenderer", "points": [[0, 0], [1, 2, 3]], "useWorldSpace": false}]}])");
  data.Scene("BadShape", R"([{"name": "X", "components": [{"type": "ShapeRenderer", "shape": "hexagon"}]}])");
  data.Scene("BadSprite", R"([{"name": "X", "components": [{"type": "SpriteRenderer", "sprite": "star"}]}])");
  ASSERT_TRUE(world.LoadSceneNow("Good"));
  GameObject* ripple = world.FindByName("Ripple");
  auto* shape = ripple->GetComponent<ShapeRenderer>();
  EXPECT_EQ(shape->shape, ShapeKind::Ring);
  EXPECT_FLOAT_EQ(shape->radius, 2);
  EXPECT_FLOAT_EQ(shape->ringWidth, 0.25f);
  // The last two hex digits are alpha: 0x80 is 128 of 255.
  EXPECT_FLOAT_EQ(shape->color.a, 128.0f / 255);
  EXPECT_EQ(ripple->GetComponent<SpriteRenderer>()->sprite, SpriteKind::Glow);
  // A point given with two numbers gets z 0.
  EXPECT_EQ(ripple->GetComponent<LineRenderer>()->points, (std::vector<Vec3>{{0, 0, 0}, {1, 2, 3}}));

  for (const char* bad : {"BadShape", "BadSprite"}) {
    test::LogCapture log;
    EXPECT_FALSE(world.LoadSceneNow(bad)) << bad;
    EXPECT_EQ(log.lines.size(), 1u) << bad;
    EXPECT_NE(world.FindByName("Ripple"), nullptr) << bad << ": the loaded scene stays";
  }
}

}  // namespace
}  // namespace eng
