/*
 * Checks how UI rects, draw keys, draw items and text measurements come out for scenes written as
 * JSON. Tests set the screen size where it matters, load a scene through the shared fixture, look
 * objects up by path and compare what their components report. The expected numbers rest on a 1920
 * x 1080 reference area that is scaled uniformly to fit the screen and centred, with bars on the
 * axis that has room left. Local y grows upwards from the pivot while screen y grows downwards, so
 * the two directions have to be kept apart when expectations are changed.
 */
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "ui/ui_fixture.h"

namespace eng {
namespace {

using test::UiTest;

class UiLayoutTest : public UiTest {};

// One row of the placement table. The children text is a complete JSON array, because the test
// splices it in as the value of the canvas's "children" key.
struct LayoutCase {
  const char* name;
  int screenWidth, screenHeight;
  const char* children;  // below the canvas; the element checked is named "Target"
  const char* targetPath;
  // Min is the top-left corner and max the bottom-right, since screen y runs downwards.
  UiBox expected;        // screen pixels
};

// The scale is the smaller of width / 1920 and height / 1080, and the spare space is split evenly
// into two bars. For 1920 x 1440 the scale is 1 and each bar is 180 px, so the canvas's bottom
// edge is at y = 1260. A rect 20 units above it and 50 tall then spans 1190 to 1240.
TEST_F(UiLayoutTest, AnchorsPivotsScaleAndLetterboxingPlaceRectsOnScreen) {
  // Where anchors differ, sizeDelta is added to the span between them, and the pivot decides which
  // side takes the change. At 2400 x 1080 the bars are 240 px wide, so a centred pivot with -40
  // gives 240 + 20 = 260 and 2160 - 20 = 2140. In the parent scale row the target has no sizeDelta
  // and takes the default 100 x 100: the offset 100 becomes 50 px and the size 50 px, so x runs
  // from 985 to 1035 around 1010.
  const LayoutCase cases[] = {
      {"centred at reference size", 1920, 1080,
       R"([{"name": "Target", "components": [{"type": "UiRect", "sizeDelta": [200, 100]}]}])", "Canvas/Target",
       {{860, 490}, {1060, 590}}},
      {"half-size screen scales uniformly", 960, 540,
       R"([{"name": "Target", "components": [{"type": "UiRect", "sizeDelta": [200, 100]}]}])", "Canvas/Target",
       {{430, 245}, {530, 295}}},
      {"taller screen letterboxes top and bottom", 1920, 1440,
       R"([{"name": "Target", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0],
            "pivot": [0, 0], "anchoredPosition": [10, 20], "sizeDelta": [100, 50]}]}])", "Canvas/Target",
       {{10, 1190}, {110, 1240}}},
      {"wider screen pillarboxes; stretch with inset", 2400, 1080,
       R"([{"name": "Target", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "sizeDelta": [-40, -20]}]}])", "Canvas/Target",
       {{260, 10}, {2140, 1070}}},
      {"stretched with a corner pivot: the size change falls on the far sides", 1920, 1080,
       R"([{"name": "Target", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "pivot": [0, 0], "sizeDelta": [-100, -100]}]}])", "Canvas/Target",
       {{0, 100}, {1820, 1080}}},
      {"top-right pivot hangs from the corner", 1920, 1080,
       R"([{"name": "Target", "components": [{"type": "UiRect", "anchorMin": [1, 1], "anchorMax": [1, 1],
            "pivot": [1, 1], "anchoredPosition": [-10, -10], "sizeDelta": [100, 100]}]}])", "Canvas/Target",
       {{1810, 10}, {1910, 110}}},
      {"parent scale shrinks offset and size of children", 1920, 1080,
       R"([{"name": "Parent", "scale": [0.5, 0.5, 1], "components": [{"type": "UiRect", "sizeDelta": [400, 400]}],
            "children": [{"name": "Target", "components": [{"type": "UiRect", "anchoredPosition": [100, 0]}]}]}])",
       "Canvas/Parent/Target", {{985, 515}, {1035, 565}}},
      {"anchors span a fraction of the parent", 1920, 1080,
       R"([{"name": "Parent", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0.5, 1],
            "sizeDelta": [0, 0]}],
            "children": [{"name": "Target", "components": [{"type": "UiRect", "anchorMin": [0.5, 0],
              "anchorMax": [1, 0.5], "sizeDelta": [0, 0]}]}]}])",
       "Canvas/Parent/Target", {{480, 540}, {960, 1080}}},
      {"object without a rect shares its parent's", 1920, 1080,
       R"([{"name": "Group", "children": [{"name": "Target", "components": [{"type": "UiRect",
            "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 100]}]}]}])",
       "Canvas/Group/Target", {{0, 980}, {1920, 1080}}},
  };
  for (const auto& c : cases) {
    // Names the row in failure messages, as the rows share the same assertions.
    SCOPED_TRACE(c.name);
    Screen() = ScreenInfo{c.screenWidth, c.screenHeight, 1};
    // Each row loads a fresh scene whose root is named "Canvas", which is why the target paths
    // start with that name.
    Load(std::string(R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": )") + c.children + "}]");
    auto box = ScreenRectOf(At(c.targetPath));
    // The box is dereferenced below, so a missing one has to stop the test here; the remaining
    // rows are then not run.
    ASSERT_TRUE(box.has_value());
    EXPECT_FLOAT_EQ(box->min.x, c.expected.min.x);
    EXPECT_FLOAT_EQ(box->min.y, c.expected.min.y);
    EXPECT_FLOAT_EQ(box->max.x, c.expected.max.x);
    EXPECT_FLOAT_EQ(box->max.y, c.expected.max.y);
  }
}

// The conversion undoes the canvas's offset and scale, then measures from the rect's pivot. It
// yields an empty optional when there is no canvas to convert through or when the scale cannot be
// inverted.
TEST_F(UiLayoutTest, ScreenPointsConvertToLocalUnitsAroundThePivot) {
  Screen() = ScreenInfo{960, 720, 1};  // scale 0.5, 90 px bars above and below
  Load(R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Box", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0],
        "pivot": [0, 0], "sizeDelta": [200, 100]}]},
      {"name": "Flat", "scale": [0, 1, 1], "components": [{"type": "UiRect"}]}]}])");
  auto* box = At("Canvas/Box").GetComponent<UiRect>();
  // The canvas's bottom-left corner is at screen (0, 630).
  auto corner = box->ScreenToLocal({0, 630});
  // Relative to the corner at (0, 630) the point lies 50 px to the right and 25 px up. Divided by
  // the scale of 0.5 that is (100, 50) in local units.
  auto inside = box->ScreenToLocal({50, 605});
  ASSERT_TRUE(corner && inside);
  EXPECT_FLOAT_EQ(corner->x, 0);
  EXPECT_FLOAT_EQ(corner->y, 0);
  EXPECT_FLOAT_EQ(inside->x, 100);
  EXPECT_FLOAT_EQ(inside->y, 50) << "local y grows upwards";
  // The size stays in local units, so the half scale of the screen does not show in it.
  EXPECT_EQ(box->Size(), (Vec2{200, 100}));
  // Flat has an x scale of 0, which would mean dividing by zero on the way back to local units.
  EXPECT_FALSE(At("Canvas/Flat").GetComponent<UiRect>()->ScreenToLocal({0, 0})) << "a flat rect has no local point";
  GameObject* loose = world.CreateObject("Loose");
  EXPECT_FALSE(loose->AddComponent<UiRect>()->ScreenToLocal({0, 0})) << "outside any canvas";
}

// Order comes from the canvas that governs sorting, and sequence breaks ties by position in the
// tree. Popup sets overrideSorting and so uses its own 7, while Plain's 9 has no effect and its
// Face keeps the root's 2.
TEST_F(UiLayoutTest, DrawKeysFollowSortingOrderThenTreeOrder) {
  Load(R"([{"name": "Canvas", "components": [{"type": "Canvas", "sortingOrder": 2}], "children": [
      {"name": "Back", "components": [{"type": "UiRect"}, {"type": "UiImage"}]},
      {"name": "Popup", "components": [{"type": "Canvas", "overrideSorting": true, "sortingOrder": 7}],
       "children": [{"name": "Face", "components": [{"type": "UiRect"}, {"type": "UiImage"}]}]},
      {"name": "Plain", "components": [{"type": "Canvas", "sortingOrder": 9}],
       "children": [{"name": "Face", "components": [{"type": "UiRect"}, {"type": "UiImage"}]}]},
      {"name": "Front", "components": [{"type": "UiRect"}, {"type": "UiImage"}]}]}])");
  // Looks the image up and asks for its key on each call, so the comparison after the sibling move
  // sees the new tree order.
  auto key = [&](const char* path) { return At(path).GetComponent<UiImage>()->Key(); };
  EXPECT_EQ(key("Canvas/Back").layer, 1);
  EXPECT_EQ(key("Canvas/Back").order, 2);
  EXPECT_EQ(key("Canvas/Popup/Face").order, 7) << "override sorting";
  EXPECT_EQ(key("Canvas/Plain/Face").order, 2) << "a nested canvas without override keeps its root's order";
  // These images share order 2, so sequence alone separates them. A nested canvas without override
  // takes its place among its siblings like an ordinary object.
  EXPECT_LT(key("Canvas/Back").sequence, key("Canvas/Plain/Face").sequence);
  EXPECT_LT(key("Canvas/Plain/Face").sequence, key("Canvas/Front").sequence);
  At("Canvas/Front").SetSiblingIndex(0);
  EXPECT_LT(key("Canvas/Front").sequence, key("Canvas/Back").sequence) << "sibling order is draw order";
}

// Calls AppendDraws directly on two components and reads the items they add. List order is
// therefore the order of the calls here, not the result of sorting by key.
TEST_F(UiLayoutTest, ImagesAndTextsDrawInScreenPixels) {
  Screen() = ScreenInfo{960, 540, 1};
  Load(R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Panel", "components": [{"type": "UiRect", "sizeDelta": [400, 200]},
        {"type": "UiImage", "sprite": "panel", "color": [1, 0, 0, 1]}]},
      {"name": "Label", "components": [{"type": "UiRect", "sizeDelta": [400, 100]},
        {"type": "UiText", "text": "Stage", "size": 40, "alignment": "left", "language": 4}]}]}])");
  DrawList list;
  const Camera& camera = *world.CreateObject("Camera")->AddComponent<Camera>();
  At("Canvas/Panel").GetComponent<UiImage>()->AppendDraws(camera, list);
  At("Canvas/Label").GetComponent<UiText>()->AppendDraws(camera, list);
  // Exactly one item per component is required before the list is indexed.
  ASSERT_EQ(list.items.size(), 2u);
  const DrawRect& rect = list.items[0].rect;
  // At scale 0.5 the 400 x 200 panel becomes 200 x 100 px around the screen centre (480, 270),
  // giving 380 to 580 across and 220 to 320 down.
  EXPECT_EQ(rect.min, (Vec2{380, 220}));
  EXPECT_EQ(rect.max, (Vec2{580, 320}));
  EXPECT_EQ(rect.sprite, "panel");
  EXPECT_EQ(rect.color, (Color{1, 0, 0, 1}));
  const DrawText& text = list.items[1].text;
  EXPECT_EQ(text.utf8, "Stage");
  EXPECT_FLOAT_EQ(text.size, 20) << "font size scales with the canvas";
  EXPECT_EQ(text.align, TextAlign::Left);
  EXPECT_EQ(text.language, 4);
}

// The overflow check the screens rely on: measured as drawn, in every language, at the screen's
// own scale.
TEST_F(UiLayoutTest, TextFitMeasuresTheTextAgainstItsRect) {
  // Roomy has space to spare, Tight has to wrap and then overflows in height, and Empty has no
  // text at all inside a tiny rect.
  Load(R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Roomy", "components": [{"type": "UiRect", "sizeDelta": [600, 120]},
        {"type": "UiText", "text": "Listen again", "size": 40}]},
      {"name": "Tight", "components": [{"type": "UiRect", "sizeDelta": [200, 60]},
        {"type": "UiText", "text": "水面をタップして波紋を放とう", "size": 40, "language": 4}]},
      {"name": "Empty", "components": [{"type": "UiRect", "sizeDelta": [10, 10]}, {"type": "UiText"}]}]}])");
  std::optional<TextFit> roomy = At("Canvas/Roomy").GetComponent<UiText>()->Fit();
  ASSERT_TRUE(roomy);
  EXPECT_TRUE(roomy->fits);
  // A lower bound rather than an exact width keeps the check independent of the precise glyph
  // widths, while still failing if nothing was measured.
  EXPECT_GT(roomy->needed.x, 150);
  EXPECT_EQ(roomy->available, (Vec2{600, 120}));
  std::optional<TextFit> tight = At("Canvas/Tight").GetComponent<UiText>()->Fit();
  ASSERT_TRUE(tight);
  EXPECT_FALSE(tight->fits) << "wrapped at 200 px the text needs several lines of 40 px";
  // Wrapping holds the width inside the rect, so the verdict has to come from the height: two
  // lines of 40 px already need more than the 60 available.
  EXPECT_LE(tight->needed.x, 200);
  EXPECT_GT(tight->needed.y, 60);
  EXPECT_TRUE(At("Canvas/Empty").GetComponent<UiText>()->Fit()->fits);
  // Half the screen: the rect and the type shrink together, so the verdict holds.
  Screen() = ScreenInfo{960, 540, 1};
  // The scene is not loaded again, so Fit has to work from the current screen size and not from a
  // result kept since the first call.
  EXPECT_TRUE(At("Canvas/Roomy").GetComponent<UiText>()->Fit()->fits);
  EXPECT_FALSE(At("Canvas/Tight").GetComponent<UiText>()->Fit()->fits);
  // With no canvas above it there is no scale to measure at, so the result is an empty optional,
  // which differs from a TextFit whose fits is false.
  EXPECT_FALSE(world.CreateObject("Loose")->AddComponent<UiText>()->Fit()) << "in no UI tree";
}

}  // namespace
}  // namespace eng
