/*
 * Plays a scripted pointer into a world and checks which object hears press, drag and release. The
 * script feeds the Input system, PointerDispatch turns it into hooks, and a PointerRecorder on
 * each target logs them. The tests cover the choice of target at the press, the hold that target
 * keeps until release, its loss by destruction, and the step from screen to world coordinates
 * through a camera.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/pointer_dispatch.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/world.h"
#include "scripted_input.h"

namespace eng::test {
namespace {

// Writes "<object>.<press|drag|release>" and keeps the last event's world point.
class PointerRecorder : public Component {
 public:
  // Shared by the recorders of all targets, so one list shows the order across objects; the
  // fixture empties it before each test.
  static std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
  }
  Vec3 lastWorld;
  void OnPress(const PointerEvent& e) override { Record("press", e); }
  void OnDrag(const PointerEvent& e) override { Record("drag", e); }
  void OnRelease(const PointerEvent& e) override { Record("release", e); }

 private:
  void Record(const char* hook, const PointerEvent& e) {
    Log().push_back(object().name() + "." + hook);
    lastWorld = e.world;
  }
};

using Lines = std::vector<std::string>;

class PointerDispatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PointerRecorder::Log().clear();
    // The source is handed over before the first frame, so each Frame call polls the script once.
    world.AddSystem(std::make_unique<Input>()).SetSource(&pointer);
    world.AddSystem(std::make_unique<PointerDispatch>());
  }
  // Without a camera, screen coordinates are world coordinates.
  template <class T = SphereCollider>
  T* Target(const std::string& name, Vec3 at, float radius) {
    GameObject* o = world.CreateObject(name);
    o->SetPosition(at);
    o->AddComponent<PointerRecorder>();
    auto* c = o->AddComponent<T>();
    c->radius = radius;
    return c;
  }
  Lines Frame() {
    world.RunFrame(1.0 / 60);
    return std::exchange(PointerRecorder::Log(), {});
  }

  World world;
  ScriptedInput pointer;
};

TEST_F(PointerDispatchTest, PressGoesToTheNearestColliderUnderThePointer) {
  Target("Back", {0, 0, 0}, 1);
  // Smaller z is nearer. At {0.1, 0} both front spheres cover the pointer at the same depth, and
  // the one created first wins. Off and Hidden are nearer still but are switched off, so they
  // neither receive the press nor block it.
  Target("FrontFirst", {0.3f, 0, -1}, 0.5f);
  Target("FrontSecond", {0, 0, -1}, 2);  // same depth, created later
  Target("Off", {0, 0, -5}, 1)->SetEnabled(false);
  Target("Hidden", {0, 0, -4}, 1)->object().SetActive(false);
  Target("Aside", {5, 0, -3}, 1);
  // At {3.2, 4.1} the pointer is past the end of the core at x = 3.3 but about 0.14 from it,
  // inside the cap's radius of 0.3.
  auto* bar = Target<CapsuleCollider>("Bar", {5, 4, -0.5f}, 0.3f);
  bar->height = 4;
  bar->direction = 0;  // reaches x from 3 to 7

  struct Case {
    Vec2 at;
    Lines expected;
  };
  const Case cases[] = {
      {{0.1f, 0}, {"FrontFirst.press", "FrontFirst.release"}},
      {{-1.5f, 0}, {"FrontSecond.press", "FrontSecond.release"}},
      {{0, 1}, {"FrontSecond.press", "FrontSecond.release"}},  // the rim counts
      {{5, 0.5f}, {"Aside.press", "Aside.release"}},
      {{3.2f, 4.1f}, {"Bar.press", "Bar.release"}},
      {{-9, -9}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
    // Press and release arrive in a single poll, so both hooks come in one frame with no drag
    // between them.
    pointer.Tap(c.at);
    EXPECT_EQ(Frame(), c.expected);
  }
}

TEST_F(PointerDispatchTest, DragAndReleaseGoToThePressedObjectWhereverThePointerIs) {
  auto* a = Target("A", {0, 0, 0}, 1)->object().GetComponent<PointerRecorder>();
  Target("B", {10, 0, 0}, 1);
  pointer.Press({0, 0});
  EXPECT_EQ(Frame(), Lines{"A.press"});
  // The pointer is now over B, yet A was chosen at the press and keeps the pointer. The event
  // still carries the pointer's current place, not A's.
  pointer.MoveTo({10, 0});
  EXPECT_EQ(Frame(), Lines{"A.drag"});
  EXPECT_EQ(a->lastWorld, (Vec3{10, 0, 0}));
  pointer.MoveTo({20, 5});
  EXPECT_EQ(Frame(), Lines{"A.drag"});
  pointer.Release({10, 0});
  EXPECT_EQ(Frame(), Lines{"A.release"});
  EXPECT_EQ(Frame(), Lines{});

  // A press that hits nothing leaves no target, and sliding onto A later does not make it one.
  pointer.Press({-30, 0});
  EXPECT_EQ(Frame(), Lines{});
  pointer.MoveTo({0, 0});
  EXPECT_EQ(Frame(), Lines{}) << "a press on nothing drags nothing";
  pointer.Release({0, 0});
  EXPECT_EQ(Frame(), Lines{});
}

TEST_F(PointerDispatchTest, DestroyedPressedObjectGetsNothing) {
  GameObject* a = &Target("A", {0, 0, 0}, 1)->object();
  pointer.Press({0, 0});
  EXPECT_EQ(Frame(), Lines{"A.press"});
  // The pointer is still held when A goes away. The held target must be dropped then, so that
  // neither a further drag nor the final release reaches a freed object.
  world.Destroy(a);
  EXPECT_EQ(Frame(), Lines{"A.drag"}) << "still there until the end of the frame";
  EXPECT_EQ(Frame(), Lines{});
  pointer.Release({0, 0});
  EXPECT_EQ(Frame(), Lines{});
}

TEST_F(PointerDispatchTest, MainCameraTurnsTheScreenPointIntoTheWorld) {
  GameObject* eye = world.CreateObject("Camera");
  eye->SetPosition({10, 2, -10});
  eye->AddComponent<Camera>();
  auto* a = Target("A", {10, 2, 0}, 0.5f)->object().GetComponent<PointerRecorder>();
  Target("B", {0, 0, 0}, 0.5f);
  // The middle of the screen lies on the camera's axis, so it maps to the camera's x and y, where
  // A stands. The event's point is the screen point carried into the world, not the spot where A's
  // sphere was hit, hence z = -10 and not A's 0.
  Vec2 centre{static_cast<float>(Screen().width) * 0.5f, static_cast<float>(Screen().height) * 0.5f};
  pointer.Tap(centre);
  EXPECT_EQ(Frame(), (Lines{"A.press", "A.release"}));
  EXPECT_EQ(a->lastWorld, (Vec3{10, 2, -10})) << "at screen depth 0, the camera's own z";
}

}  // namespace
}  // namespace eng::test
