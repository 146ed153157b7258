// The creator menu's carousel: five entries, opened on the third, only the fifth acts.
#include <gtest/gtest.h>

#include "core/manager_game.h"
#include "platform/object.h"
#include "platform/services.h"
#include "platform/ui/ui_list_view.h"
#include "platform/ui/ui_text.h"
#include "platform/world.h"
#include "support/screens_game.h"
#include "ui/main_item.h"
#include "ui/snap_scroller.h"

namespace game {
namespace {

// References between components are paths that start at the template's root name, such as
// "CreatorMenu/More/ScrollView", so renaming an object here means changing the paths as well. The
// cellTemplate value must match the name under which the cell is overlaid.
constexpr const char* kCreatorMenu = R"({"name": "CreatorMenu", "components": [
  {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "CanvasGroup"}],
 "children": [{"name": "More", "components": [
   {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
   {"type": "MorePanelSV", "scrollView": "CreatorMenu/More/ScrollView"}],
  "children": [{"name": "ScrollView", "components": [
   {"type": "UiRect", "anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "sizeDelta": [0, 600]},
   {"type": "MorePositionController", "directionOfRecognize": 1},
   {"type": "MoreScrollView", "cellTemplate": "MoreCell", "cellSpacing": 0.2, "scrollPositionController": "CreatorMenu/More/ScrollView"}]}]}]})";
// The message path leads to the Text child, where the entry's caption is read further down.
constexpr const char* kMoreCell = R"({"name": "MoreCell", "tag": "MoreItem", "components": [
  {"type": "UiRect"}, {"type": "CanvasGroup"}, {"type": "Animator", "controller": "MenuCell"},
  {"type": "MoreScrollViewCell", "message": "MoreCell/Image/Text"}, {"type": "MoreItem"}],
 "children": [{"name": "Image", "components": [{"type": "UiRect"}],
  "children": [{"name": "Text", "components": [{"type": "UiRect"}, {"type": "UiText"}]}]}]})";

TEST(CreatorCarousel, OpensOnItsThirdEntryAndOnlyTheFifthOpensTheCreator) {
  ui_test::ScreensGame game;
  // Both templates have to be in place before the menu is instantiated, since its list builds
  // cells from MoreCell.
  game.Overlay("templates/CreatorMenu.json", kCreatorMenu);
  game.Overlay("templates/MoreCell.json", kMoreCell);
  game.Start();
  eng::GameObject* menu = game.world().Instantiate("CreatorMenu");
  game.run.StepFrames(2);
  auto* scroller = menu->Find("More/ScrollView")->GetComponent<MorePositionController>();
  // Positions count from 0, so 2 is the third of the five entries.
  EXPECT_FLOAT_EQ(scroller->currentScrollPosition(), 2);
  EXPECT_EQ(scroller->dataCount(), 5);
  EXPECT_FALSE(eng::Prefs().HasKey("PlayerSelected")) << "the menus remember nothing";
  MoreItem* middle = nullptr;
  MoreItem* edit = nullptr;
  // The entries are picked by ClickName, not by their place in Cells(), so the order of the cells
  // does not matter. ClickName also counts from 0: 2 is the third entry and 4 the fifth.
  for (eng::GameObject* cell : menu->Find("More/ScrollView")->GetComponent<eng::UiListView>()->Cells()) {
    auto* item = cell->GetComponent<MoreItem>();
    if (item->ClickName == 2) middle = item;
    if (item->ClickName == 4) edit = item;
  }
  ASSERT_NE(middle, nullptr);
  EXPECT_EQ(middle->object().Find("Image/Text")->GetComponent<eng::UiText>()->text, "浏览");
  middle->ClickBtn();
  // The fifth entry needs about 1.5 s to act, so 2 s would be enough to reveal the third one
  // acting.
  game.run.AdvanceSeconds(2);
  EXPECT_FALSE(game.manager().EditorMode) << "only the fifth entry acts";
  ASSERT_NE(edit, nullptr);
  edit->ClickBtn();
  // The two waits enclose the delay: editor mode is still off 1.4 s after the click and on by 1.6
  // s.
  game.run.AdvanceSeconds(1.4);
  EXPECT_FALSE(game.manager().EditorMode);
  game.run.AdvanceSeconds(0.2);
  EXPECT_TRUE(game.manager().EditorMode);
}

}  // namespace
}  // namespace game
