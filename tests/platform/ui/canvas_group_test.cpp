/*
 * Checks how nested CanvasGroups combine, both in what is drawn and in who gets a press. SetUp
 * loads one scene, adds click counters to its two buttons and keeps pointers to the two groups.
 * The alpha test collects draw items straight from an object's graphics, while the input test
 * changes the group flags and taps through the fixture's pointer and frames.
 */
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "ui/ui_fixture.h"

namespace eng {
namespace {

// A button under two nested groups, over a second button that fills the screen.
constexpr const char* kGroups = R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Below", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "UiImage"}, {"type": "UiButton"}]},
    {"name": "Panel", "components": [{"type": "UiRect", "sizeDelta": [600, 600]}, {"type": "CanvasGroup", "alpha": 0.5}],
     "children": [{"name": "Inner", "components": [{"type": "UiRect"}, {"type": "CanvasGroup", "alpha": 0.5}],
       "children": [
        {"name": "Button", "components": [{"type": "UiRect"}, {"type": "UiImage", "color": [1, 1, 1, 0.8]},
          {"type": "UiButton"}]},
        {"name": "Caption", "components": [{"type": "UiRect"}, {"type": "UiText", "text": "Go",
          "color": [0, 0, 0, 1]}]}]}]}]}])";

class UiCanvasGroupTest : public test::UiTest {
 protected:
  void SetUp() override {
    // Comes first because it installs the data reader that Load depends on and adds the UI event
    // system.
    UiTest::SetUp();
    Load(kGroups);
    At("Canvas/Panel/Inner/Button").GetComponent<UiButton>()->AddListener([this] { ++buttonClicks; });
    At("Canvas/Below").GetComponent<UiButton>()->AddListener([this] { ++belowClicks; });
    outer = At("Canvas/Panel").GetComponent<CanvasGroup>();
    inner = At("Canvas/Panel/Inner").GetComponent<CanvasGroup>();
  }
  // Asks the object's own graphics for their draws without running a frame, so an alpha set just
  // before is already seen. Each call adds another camera object to the world.
  DrawList Draw(const std::string& path) {
    DrawList list;
    const Camera& camera = *world.CreateObject("Camera")->AddComponent<Camera>();
    for (auto* graphic : At(path).GetComponents<UiGraphic>()) graphic->AppendDraws(camera, list);
    return list;
  }

  CanvasGroup* outer = nullptr;
  CanvasGroup* inner = nullptr;
  int buttonClicks = 0;
  int belowClicks = 0;
};

TEST_F(UiCanvasGroupTest, AlphasMultiplyDownTheTreeIntoWhatIsDrawn) {
  auto button = Draw("Canvas/Panel/Inner/Button");
  ASSERT_EQ(button.items.size(), 1u);
  // The image's own 0.8 times both groups' 0.5 gives 0.2.
  EXPECT_FLOAT_EQ(button.items[0].rect.color.a, 0.8f * 0.5f * 0.5f);
  auto caption = Draw("Canvas/Panel/Inner/Caption");
  ASSERT_EQ(caption.items.size(), 1u);
  EXPECT_FLOAT_EQ(caption.items[0].text.color.a, 0.25f);

  outer->SetAlpha(0);
  EXPECT_TRUE(Draw("Canvas/Panel/Inner/Button").items.empty()) << "a fully faded branch draws nothing";
  outer->SetAlpha(3);
  EXPECT_FLOAT_EQ(outer->GetAlpha(), 1) << "alpha stays within 0..1";
}

TEST_F(UiCanvasGroupTest, GroupsDecideWhetherABranchBlocksAndTakesInput) {
  struct Case {
    const char* name;
    bool outerInteractable, outerBlocks, innerInteractable, innerBlocks;
    int buttonClicks, belowClicks;
    bool overUi;
  };
  // A group that is not interactable still stops the press, so neither button is clicked. A group
  // that doesn't block lets it through to Below. Either flag takes effect from the outer or the
  // inner group.
  const Case cases[] = {
      {"both open", true, true, true, true, 1, 0, true},
      {"inner not interactable: blocks, takes nothing", true, true, false, true, 0, 0, true},
      {"outer not interactable wins over an open inner", false, true, true, true, 0, 0, true},
      {"outer lets presses through to what lies below", true, false, true, true, 0, 1, true},
      {"inner lets presses through", true, true, true, false, 0, 1, true},
  };
  Vec2 centre = CentreOf("Canvas/Panel/Inner/Button");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    outer->interactable = c.outerInteractable;
    outer->blocksRaycasts = c.outerBlocks;
    inner->interactable = c.innerInteractable;
    inner->blocksRaycasts = c.innerBlocks;
    // The world and its listeners are shared by all rows, so the counts start again for each.
    buttonClicks = belowClicks = 0;
    Tap(centre);
    EXPECT_EQ(buttonClicks, c.buttonClicks);
    EXPECT_EQ(belowClicks, c.belowClicks);
    // True in every row, since Below fills the screen and catches the point even when the panel
    // lets it through.
    EXPECT_EQ(events->IsScreenPointOverUi(centre), c.overUi);
  }
  // Relies on the last row having left the inner group non-blocking. With Below's image no longer
  // a target, nothing is left under the point; a new last row that blocks would break this check.
  At("Canvas/Below").GetComponent<UiImage>()->raycastTarget = false;
  EXPECT_FALSE(events->IsScreenPointOverUi(centre)) << "the non-blocking branch is not over UI";
}

}  // namespace
}  // namespace eng
