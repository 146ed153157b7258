/*
 * Follows a world frame to the screen: the render system advances particles, gathers active
 * drawables, sorts them back to front by their keys and presents the list to the backend. The
 * first test pins the key comparison alone; the others run whole frames and read the list last
 * presented. The camera supplies the background, and without an active one a black, empty frame is
 * still presented.
 */
#include <gtest/gtest.h>

#include "platform/render/draw_order.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_system.h"
#include "platform/render/shape_renderer.h"
#include "platform/render/software_renderer.h"
#include "render_test_support.h"

namespace eng {
namespace {

TEST(DrawOrder, BackToFront) {
  struct Case {
    const char* why;
    DrawKey first, second;
  };
  // In these keys the first number puts UI over the world, the second is the world z, the third
  // the sorting order and the last the creation or tree order that settles ties.
  const Case cases[] = {
      {"far world z first", {0, 10, 0, 5}, {0, 2, 0, 1}},
      {"negative z is nearer", {0, 0, 0, 1}, {0, -3, 0, 0}},
      {"UI over any world depth", {0, -100, 0, 9}, {1, 50, 0, 0}},
      {"higher sorting order on top", {1, 0, 0, 7}, {1, 0, 2, 1}},
      {"sorting order outranks tree order", {1, 0, -1, 99}, {1, 0, 0, 0}},
      {"same depth: created first drawn first", {0, 4, 0, 1}, {0, 4, 0, 2}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(DrawsBefore(c.first, c.second)) << c.why;
    EXPECT_FALSE(DrawsBefore(c.second, c.first)) << c.why;
  }
  // Sorting needs a strict comparison; one that put equal keys before each other could break the
  // sort.
  EXPECT_FALSE(DrawsBefore({0, 1, 0, 1}, {0, 1, 0, 1})) << "a key is not before itself";
}

// Stands in for a UI element: always drawn over the world.
class OverlayMark : public Component, public Drawable {
 public:
  DrawKey Key() const override { return {1, 0, 0, 0}; }
  void AppendDraws(const Camera&, DrawList& out) const override { out.Add(DrawRect{{0, 0}, {1, 1}, {}, 0, "overlay"}); }
};

class RenderSystemTest : public test::CameraFixture {
 protected:
  void SetUp() override {
    // The base class sets up the screen and camera first; the system is then added to that same
    // world.
    CameraFixture::SetUp();
    // The world owns the system, and `render` only points into it.
    render = &world.AddSystem(std::make_unique<RenderSystem>(&backend));
  }
  // The red value serves as the shape's name tag, since a draw list does not say which object an
  // item came from.
  ShapeRenderer* Shape(const char* name, float z, float red) {
    GameObject* o = world.CreateObject(name);
    o->SetLocalPosition({0, 0, z});
    auto* shape = o->AddComponent<ShapeRenderer>();
    shape->color = {red, 0, 0, 1};
    return shape;
  }
  // Lists the tags in drawing order and skips items that are not circles, such as the overlay.
  std::vector<float> DrawnReds() const {
    std::vector<float> reds;
    for (const DrawItem& item : render->lastFrame().items)
      if (item.kind == DrawItem::Kind::Circle) reds.push_back(item.circle.color.r);
    return reds;
  }

  SoftwareRenderer backend;
  RenderSystem* render = nullptr;
};

TEST_F(RenderSystemTest, GathersActiveDrawablesFarFirstOverTheCameraBackground) {
  // Created first but expected last, so creation order alone cannot make this test pass.
  world.CreateObject("Overlay")->AddComponent<OverlayMark>();
  Shape("Near", -1, 0.1f);
  Shape("Far", 20, 0.2f);
  Shape("Middle", 5, 0.3f);
  Shape("MiddleToo", 5, 0.4f);
  Shape("Hidden", 0, 0.5f)->object().SetActive(false);
  camera->background = {0, 0, 1, 1};
  world.RunFrame(1.0 / 60);

  const DrawList& list = render->lastFrame();
  EXPECT_EQ(list.background, (Color{0, 0, 1, 1}));
  // By z: 20, then the two at 5 in the order they were created, then -1. The inactive shape with
  // 0.5 is missing, which leaves four circles and the overlay.
  EXPECT_EQ(DrawnReds(), (std::vector<float>{0.2f, 0.3f, 0.4f, 0.1f}));
  ASSERT_EQ(list.items.size(), 5u);
  EXPECT_EQ(list.items.back().rect.sprite, "overlay");
  EXPECT_EQ(backend.presentedFrames(), 1);
}

TEST_F(RenderSystemTest, WithoutCameraDrawsNothingAndSaysSoOncePerLoss) {
  Shape("Dot", 0, 1);
  test::LogCapture log;
  world.Destroy(&camera->object());
  world.RunFrame(1.0 / 60);
  world.RunFrame(1.0 / 60);
  EXPECT_TRUE(render->lastFrame().items.empty());
  EXPECT_EQ(render->lastFrame().background, (Color{0, 0, 0, 1}));
  EXPECT_EQ(backend.presentedFrames(), 2) << "the window still gets a (black) frame";
  // Two frames without a camera give one line. The camera added below ends that loss, so switching
  // it off counts as a new one and brings the second line.
  EXPECT_EQ(log.lines.size(), 1u);

  auto* again = world.CreateObject("Camera2")->AddComponent<Camera>();
  world.RunFrame(1.0 / 60);
  EXPECT_EQ(render->lastFrame().items.size(), 1u);
  again->object().SetActive(false);
  world.RunFrame(1.0 / 60);
  EXPECT_TRUE(render->lastFrame().items.empty()) << "an inactive camera shows nothing";
  EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(RenderSystemTest, SimulatesParticlesByScaledFrameTimeBeforeDrawing) {
  auto* particles = world.CreateObject("Sparks")->AddComponent<ParticleSystem>();
  particles->emissionRate = 0;
  particles->burstCount = 3;
  particles->startSpeed = {1, 1};
  particles->direction = {1, 0};
  particles->spread = 0;
  // New particles are not moved in the frame that emits them. They start at the origin, and the
  // second frame takes them 1 * 0.5 units to the right.
  world.RunFrame(0.5);
  ASSERT_EQ(particles->particleCount(), 3);
  EXPECT_EQ(render->lastFrame().items.size(), 3u) << "emitted and drawn in the same frame";
  world.RunFrame(0.5);
  EXPECT_FLOAT_EQ(particles->particles()[0].position.x, 0.5f);

  // With a scale of 0 the next frame passes no time to the particles, however long it lasts.
  world.SetTimeScale(0);
  world.RunFrame(0.5);
  EXPECT_FLOAT_EQ(particles->particles()[0].position.x, 0.5f) << "a paused game freezes particles";
}

}  // namespace
}  // namespace eng
