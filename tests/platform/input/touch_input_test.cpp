/*
 * Drives Input from a ScriptedInput source and checks the list of touches it reports frame by
 * frame. Calls on the script between two frames take effect at the next Frame(), which runs the
 * whole world once. The pointer takes part as touch 0 beside the numbered touches. The second test
 * loads a small scene so that UiEventSystem can tell which touches lie over the UI.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/headless/scripted_input.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_event_system.h"
#include "platform/world.h"
#include "support/memory_data.h"

namespace eng {
namespace {

// Holds the parts of a touch the tests compare. The defaulted equality lets a whole frame's list
// be checked at once, including its order and any extra touch.
struct Seen {
  int id;
  TouchPhase phase;
  Vec2 position;
  friend bool operator==(const Seen&, const Seen&) = default;
};

std::vector<Seen> SeenBy(const Input& input) {
  std::vector<Seen> seen;
  for (const RawInput::Touch& t : input.Touches()) seen.push_back({t.id, t.phase, t.position});
  return seen;
}

class TouchInputTest : public ::testing::Test {
 protected:
  // The world takes ownership of both systems; input and events are plain pointers into it for the
  // tests to use. At 1920x1080 the UI canvas and the screen have the same size, so positions need
  // no scaling.
  void SetUp() override {
    saved_ = Screen();
    Screen() = ScreenInfo{1920, 1080, 1};
    input = &world.AddSystem(std::make_unique<Input>());
    input->SetSource(&script);
    events = &world.AddSystem(std::make_unique<UiEventSystem>(world));
  }
  void TearDown() override { Screen() = saved_; }
  void Frame() { world.RunFrame(1.0 / 60); }

  World world;
  ScriptedInput script;
  Input* input = nullptr;
  UiEventSystem* events = nullptr;

 private:
  ScreenInfo saved_;
};

TEST_F(TouchInputTest, EveryTouchBeginsOnceMovesAndEndsOnce) {
  using P = TouchPhase;
  script.Press({100, 100});  // the pointer is touch 0
  Frame();
  EXPECT_EQ(SeenBy(*input), (std::vector<Seen>{{0, P::Began, {100, 100}}}));
  EXPECT_EQ(input->TouchCount(), 1);
  script.TouchDown(1, {800, 500});
  script.MoveTo({120, 100});
  Frame();
  EXPECT_EQ(SeenBy(*input), (std::vector<Seen>{{0, P::Moved, {120, 100}}, {1, P::Began, {800, 500}}}));
  // Nothing was scripted since the last frame, so both touches stay listed as Stationary at their
  // old positions.
  Frame();
  EXPECT_EQ(SeenBy(*input), (std::vector<Seen>{{0, P::Stationary, {120, 100}}, {1, P::Stationary, {800, 500}}}));
  script.Release();
  script.TouchMove(1, {810, 500});
  Frame();
  // An ended touch is reported for one more frame at its last position and is gone from the list
  // in the next.
  EXPECT_EQ(SeenBy(*input), (std::vector<Seen>{{0, P::Ended, {120, 100}}, {1, P::Moved, {810, 500}}}));
  EXPECT_TRUE(input->PointerUp());
  Frame();
  EXPECT_EQ(SeenBy(*input), (std::vector<Seen>{{1, P::Stationary, {810, 500}}}));
  // Down and up between two frames: Began in one frame, Ended in the next.
  script.TouchUp(1);
  script.TouchDown(2, {50, 60});
  script.TouchUp(2);
  Frame();
  // Touch 2 is already up when the frame runs, yet it reports Began first. Its Ended waits for the
  // following frame, so even the shortest tap shows both phases.
  EXPECT_EQ(SeenBy(*input), (std::vector<Seen>{{1, P::Ended, {810, 500}}, {2, P::Began, {50, 60}}}));
  Frame();
  EXPECT_EQ(SeenBy(*input), (std::vector<Seen>{{2, P::Ended, {50, 60}}}));
  Frame();
  EXPECT_EQ(input->TouchCount(), 0);
}

TEST_F(TouchInputTest, EachTouchIsTestedOverTheUiOnItsOwn) {
  test::MemoryData data;
  data.Install(world);
  // The anchor is the top right corner and the offset is 100 inwards on both axes, which puts the
  // button at x = 1920 - 100 = 1820. Anchors count y upwards and touch positions count it down
  // from the top, so the matching touch has y = 100.
  data.Scene("Hud", R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Pause", "components": [{"type": "UiRect", "anchorMin": [1, 1], "anchorMax": [1, 1],
        "anchoredPosition": [-100, -100], "sizeDelta": [120, 120]}, {"type": "UiImage"}]}]}])");
  ASSERT_TRUE(world.LoadSceneNow("Hud"));
  script.Press({960, 540});         // on the water
  script.TouchDown(1, {1820, 100});  // on the pause button
  Frame();
  EXPECT_FALSE(events->IsTouchOverUi(0));
  EXPECT_TRUE(events->IsTouchOverUi(1));
  EXPECT_FALSE(events->IsTouchOverUi(7)) << "no such touch";
  // The pointer's answer follows touch 0, which is off the button, and is not changed by touch 1
  // resting on it.
  EXPECT_FALSE(events->IsPointerOverUi());
}

}  // namespace
}  // namespace eng
