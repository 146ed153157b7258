/*
 * Drives simulated pointer input through the UI event system and checks which objects receive
 * presses, drags and clicks. Tests queue presses, moves and releases on the pointer, and Frame()
 * lets the system process them, so it matters which actions share a frame. A probe on the list
 * records the events that reach it, while counters on two buttons record clicks. Hits go to the
 * topmost raycast target, and events then travel up its parents to a component that handles them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/component_type.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "support/hook_log.h"
#include "support/log_capture.h"
#include "ui/ui_fixture.h"

namespace eng {
namespace {

// Drops the fraction, which keeps the expected strings exact for the whole-pixel positions used
// here.
std::string Point(Vec2 p) { return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)); }

// Writes every UI pointer event it receives as "kind position delta".
class PointerProbe : public Component, public UiPointerDownHandler, public UiDragHandler {
 public:
  std::vector<std::string> events;

  void OnUiPointerDown(const UiPointerEvent& e) override { events.push_back("down " + Point(e.position)); }
  void OnDragStart(const UiPointerEvent& e) override { Log("start", e); }
  void OnDragMove(const UiPointerEvent& e) override { Log("move", e); }
  void OnDragEnd(const UiPointerEvent& e) override { Log("end", e); }

 private:
  void Log(const char* kind, const UiPointerEvent& e) {
    events.push_back(std::string(kind) + " " + Point(e.position) + " d" + Point(e.delta) + " from " + Point(e.pressPosition));
  }
};

}  // namespace
}  // namespace eng

// Makes the type available to scene JSON under this name, which kPanel uses on the list.
RS_REGISTER_COMPONENT(eng::PointerProbe, "PointerProbe") {}

namespace eng {
namespace {

// Full-screen list area with a drag probe, a button inside it, and a second button beside it.
constexpr const char* kPanel = R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "List", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "UiImage", "color": [0, 0, 0, 0]}, {"type": "PointerProbe"}],
     "children": [
      {"name": "Cell", "components": [{"type": "UiRect", "anchoredPosition": [-300, 0], "sizeDelta": [200, 200]},
        {"type": "UiImage"}, {"type": "UiButton"}],
       "children": [{"name": "Label", "components": [{"type": "UiRect"}, {"type": "UiText", "text": "1"}]}]},
      {"name": "Other", "components": [{"type": "UiRect", "anchoredPosition": [300, 0], "sizeDelta": [200, 200]},
        {"type": "UiImage"}, {"type": "UiButton"}]}]}]}])";

// Loads the panel afresh for each test and attaches both counters. In the default screen the
// cell's centre is 960 - 300 = 660 across and 540 down, which the expected event strings repeat.
class UiPointerTest : public test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Load(kPanel);
    Count("Canvas/List/Cell", cellClicks);
    Count("Canvas/List/Other", otherClicks);
  }
  // The listener keeps a reference to the counter, so the counter has to live as long as the
  // button may still click; the callers pass fixture members.
  void Count(const std::string& path, int& clicks) {
    At(path).GetComponent<UiButton>()->AddListener([&clicks] { ++clicks; });
  }
  // Takes the events and leaves the probe empty, so each call returns only what arrived since the
  // one before. It also works while the list is inactive.
  std::vector<std::string> ProbeEvents() { return std::exchange(At("Canvas/List").GetComponent<PointerProbe>()->events, {}); }

  int cellClicks = 0;
  int otherClicks = 0;
};

TEST_F(UiPointerTest, ClickNeedsPressAndReleaseOnTheSameButton) {
  Vec2 cell = CentreOf("Canvas/List/Cell");
  Tap(cell);
  EXPECT_EQ(cellClicks, 1);
  EXPECT_EQ(ProbeEvents(), (std::vector<std::string>{"down 660,540"})) << "the down event bubbles to the list";

  // Press and release fall in different frames and over different buttons, so neither button has
  // seen both halves of a click.
  pointer.Press(cell);
  Frame();
  pointer.MoveTo(CentreOf("Canvas/List/Other"));
  pointer.Release();
  Frame();
  EXPECT_EQ(cellClicks, 1) << "released over another button";
  EXPECT_EQ(otherClicks, 0) << "it was not pressed";

  // Both actions are queued before one frame runs, so the system has to handle the press and the
  // release and not just the pointer's final state.
  pointer.Press(cell);
  pointer.Release();
  Frame();
  EXPECT_EQ(cellClicks, 2) << "a tap within one frame clicks too";
}

// A press turns into a drag once it has moved further than a threshold, and from then on its
// release no longer counts as a click on the button underneath.
TEST_F(UiPointerTest, PressThatBecomesADragNeverClicks) {
  Vec2 cell = CentreOf("Canvas/List/Cell");
  // Two steps of 4 px end 8 px from the press, below the threshold of 10, so the probe sees the
  // press but no drag.
  Drag(cell, cell + Vec2{8, 0}, 2);
  EXPECT_EQ(cellClicks, 1) << "a wobble under the threshold still clicks";
  EXPECT_EQ(ProbeEvents(), (std::vector<std::string>{"down 660,540"}));

  // Two steps of 15 px. The first already passes the threshold, so it yields a start and a move
  // with the same position and delta. The second yields another move, and the end carries a zero
  // delta because the pointer rests on release.
  Drag(cell, cell + Vec2{0, 30}, 2);
  EXPECT_EQ(cellClicks, 1);
  EXPECT_EQ(ProbeEvents(), (std::vector<std::string>{"down 660,540", "start 660,555 d0,15 from 660,540",
                                                     "move 660,555 d0,15 from 660,540",
                                                     "move 660,570 d0,15 from 660,540", "end 660,570 d0,0 from 660,540"}))
      << "the drag starts past 10 px, with a first move in the same frame";

  pointer.Press(cell);
  Frame();
  // The distance has to be checked before the release is handled; otherwise this would count as a
  // click.
  pointer.MoveTo(cell + Vec2{30, 0});
  pointer.Release();
  Frame();
  EXPECT_EQ(cellClicks, 1) << "a move and a release in one frame still make a drag";

  // A move of 20 px would be a drag at scale 1, where the threshold is 10 px.
  Screen().dpiScale = 3;
  Drag(cell, cell + Vec2{0, 20}, 1);
  EXPECT_EQ(cellClicks, 2) << "the threshold grows with the dpi scale";
}

// A handler that has seen a drag start is promised its end, even if it goes inactive in between,
// so it can drop any state it set up at the start.
TEST_F(UiPointerTest, DragEndReachesAHandlerDeactivatedDuringTheDrag) {
  Vec2 cell = CentreOf("Canvas/List/Cell");
  pointer.Press(cell);
  Frame();
  pointer.MoveTo(cell + Vec2{40, 0});
  Frame();
  // Deactivates the probe after its start and first move, in the middle of the drag.
  At("Canvas/List").SetActive(false);
  pointer.MoveTo(cell + Vec2{80, 0});
  Frame();
  pointer.Release();
  Frame();
  auto seen = ProbeEvents();
  // Down, start, one move and end. The step to +80 px gives no move of its own, but the end
  // reports that position: 660 + 80 = 740.
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen.back(), "end 740,540 d0,0 from 660,540") << "no moves while inactive, but the drag still ends";
}

TEST_F(UiPointerTest, RaycastTargetsDecideWhatAPressHits) {
  Vec2 cell = CentreOf("Canvas/List/Cell");
  GameObject& label = At("Canvas/List/Cell/Label");
  auto* text = label.GetComponent<UiText>();
  // Turned on by hand so that the label, a child drawn over the cell, becomes the hit; it has no
  // button itself.
  text->raycastTarget = true;
  EXPECT_EQ(events->HitTest(cell).element, &label) << "the label lies on top of the cell";
  Tap(cell);
  EXPECT_EQ(cellClicks, 1) << "the click bubbles from the label to the button";

  // An overlay above everything: it catches the press until its raycast target is turned off.
  GameObject* overlay = world.CreateObject("Overlay", &At("Canvas"));
  overlay->AddComponent<UiRect>()->StretchOverParent();
  auto* shade = overlay->AddComponent<UiImage>();
  Tap(cell);
  EXPECT_EQ(cellClicks, 1);
  shade->raycastTarget = false;
  Tap(cell);
  EXPECT_EQ(cellClicks, 2);

  At("Canvas/List/Cell").SetActive(false);
  // With the cell gone the press falls through to the list, whose image has zero alpha: a
  // transparent image still takes hits while raycastTarget is on.
  EXPECT_EQ(events->HitTest(cell).element, &At("Canvas/List")) << "inactive objects never hit";
  Tap(cell);
  EXPECT_EQ(cellClicks, 2) << "a button in an inactive object never clicks";
}

// Sorting order is compared first, and tree order settles a tie. The order is read at the time of
// the hit test, so changing it on a live canvas takes effect without reloading.
TEST_F(UiPointerTest, TopmostCanvasBySortingOrderThenTreeOrderTakesThePress) {
  // Two more canvases over the same spot, made after the first one.
  auto addCanvas = [&](const char* name, int order) {
    GameObject* root = world.CreateObject(name);
    root->AddComponent<Canvas>()->sortingOrder = order;
    GameObject* face = world.CreateObject("Face", root);
    // Covers the whole reference area, so each added canvas competes for the same point.
    face->AddComponent<UiRect>()->sizeDelta = {1920, 1080};
    face->AddComponent<UiImage>();
    return face;
  };
  addCanvas("Low", -1);
  Vec2 cell = CentreOf("Canvas/List/Cell");
  EXPECT_EQ(events->HitTest(cell).element, &At("Canvas/List/Cell")) << "a lower order stays below";
  GameObject* same = addCanvas("Same", 0);
  EXPECT_EQ(events->HitTest(cell).element, same) << "equal orders: the later canvas is on top";
  GameObject* high = addCanvas("High", 5);
  EXPECT_EQ(events->HitTest(cell).element, high);
  high->parent()->GetComponent<Canvas>()->sortingOrder = -5;
  EXPECT_EQ(events->HitTest(cell).element, same);
}

TEST_F(UiPointerTest, PointerOverUiMeansOverSomethingThatBlocks) {
  pointer.MoveTo(CentreOf("Canvas/List/Cell"));
  Frame();
  EXPECT_TRUE(events->IsPointerOverUi());
  // The list fills the screen, so while its image is a target no point would be free. The position
  // (960, 900) lies outside both buttons, which end at y = 640.
  At("Canvas/List").GetComponent<UiImage>()->raycastTarget = false;
  pointer.MoveTo({960, 900});
  Frame();
  EXPECT_FALSE(events->IsPointerOverUi()) << "no raycast target under the pointer";
  // Asks about a given point, so the answer does not depend on where the pointer is now.
  EXPECT_TRUE(events->IsScreenPointOverUi(CentreOf("Canvas/List/Other")));
}

TEST_F(UiPointerTest, DataDefinedClickCallsARegisteredMethod) {
  // The log is shared by all users of HookLog, so lines left by earlier tests have to go before
  // counting.
  test::HookLog::Lines().clear();
  Load(R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Listener", "components": [{"type": "Recorder"}]},
      {"name": "Go", "components": [{"type": "UiRect"}, {"type": "UiImage"},
        {"type": "UiButton", "onClick": [{"target": "Canvas/Listener", "method": "Ping"}]}]}]}])");
  // The target path and method name come from the scene's JSON; no listener is added in code.
  Tap(CentreOf("Canvas/Go"));
  EXPECT_EQ(std::count(test::HookLog::Lines().begin(), test::HookLog::Lines().end(), "Listener.ping"), 1);

  test::ErrorCapture errors;
  data.Scene("Bad", R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Listener", "components": [{"type": "Recorder"}]},
      {"name": "Go", "components": [{"type": "UiButton", "onClick": [{"target": "Canvas/Listener", "method": "Quit"}]}]}]}])");
  // The method name is checked while the scene loads, not when the button is clicked, so a wrong
  // name in the data shows up at once.
  EXPECT_FALSE(world.LoadSceneNow("Bad")) << "a method no component registers is refused with the data";
  ASSERT_EQ(errors.lines.size(), 1u);
  EXPECT_NE(errors.lines[0].find("no component on Listener has a method Quit"), std::string::npos) << errors.lines[0];
  EXPECT_NE(world.FindPath("Canvas/Go"), nullptr) << "the scene that was there stays";
}

}  // namespace
}  // namespace eng
