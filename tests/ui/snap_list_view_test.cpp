// A pressed side cell of a snapping list: the scroller eases to it, the view follows and keeps
// it as the cell pressed last; only the stage lists remember it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/manager_game.h"
#include "platform/object.h"
#include "platform/services.h"
#include "platform/ui/ui_frame.h"
#include "platform/world.h"
#include "support/screens_game.h"
#include "ui/level_scroll_view.h"
#include "ui/manager_ui.h"
#include "ui/more_scroll_view.h"
#include "ui/snap_scroller.h"

namespace game {
namespace {

using ui_test::ScreensGame;

void OpenClassicListOfFour(ScreensGame& game) {
  // Stored before the list is shown, so the setting is already there when the panel comes up.
  eng::Prefs().SetInt("AllOpenScene", 4);
  game.manager().SetGameStage(GameStage::LEVEL);
  game.ui().showPanelLevel(true);
}

void OpenMainMenu(ScreensGame& game) {
  game.manager().SetGameStage(GameStage::MAINMENU);
  game.ui().SetStage(ManagerUI::UIStage::MAINMENU);
}

// The two lists have view and cell types of their own; this gives both the same pair of plain
// functions, so that one test can take either through the pointers in PressCase.
template <class View, class Cell>
struct ListTypes {
  static int IndexOf(const eng::GameObject& cell) {
    const Cell* shown = cell.GetComponent<Cell>();
    // An object without the cell component answers -1, which matches no data index.
    return shown ? shown->DataIndex() : -1;
  }
  static int SelectedOf(const eng::GameObject& view) { return view.GetComponent<View>()->context().SelectedIndex; }
};
using StageList = ListTypes<LevelScrollView, LevelScrollViewCell>;
using Carousel = ListTypes<MoreScrollView, MoreScrollViewCell>;

// One list under test: how to open it, where it lies, how to read its cells and its selection, and
// whether a press is to be kept in the preferences.
struct PressCase {
  const char* name;
  void (*open)(ScreensGame&);
  const char* view;  // below "Canvas"
  int (*indexOf)(const eng::GameObject& cell);
  int (*selectedOf)(const eng::GameObject& view);
  bool remembered;  // under "PlayerSelected"
};
// Found by the test library through the argument's namespace; without it a failing case would be
// printed as raw bytes.
void PrintTo(const PressCase& c, std::ostream* out) { *out << c.name; }

class SnapListPress : public ::testing::TestWithParam<PressCase> {};

TEST_P(SnapListPress, TheScrollerEasesToThePressedCellInFourTenthsOfASecond) {
  const PressCase& c = GetParam();
  ScreensGame game;
  game.Start();
  c.open(game);
  // The list has to be at rest on its first cell before the press, or the positions measured below
  // would be those of a moving list.
  game.run.AdvanceSeconds(1.5);
  eng::GameObject* view = game.UiAt(c.view);
  ASSERT_NE(view, nullptr);
  auto* scroller = view->GetComponent<SnapScroller>();
  ASSERT_NE(scroller, nullptr);
  ASSERT_FLOAT_EQ(scroller->currentScrollPosition(), 0);
  eng::GameObject* side = nullptr;
  for (eng::GameObject* cell : view->GetComponent<eng::UiListView>()->Cells())
    if (cell->activeSelf() && c.indexOf(*cell) == 1) side = cell;
  ASSERT_NE(side, nullptr) << "the next cell is in view";
  // The place of the cell's picture is taken before the press, while nothing moves.
  const auto box = eng::ScreenRectOf(*side->Find("Image"));
  ASSERT_TRUE(box);

  game.run.input().Press(box->Center());
  // The press and the release each get a frame, so the input is seen as a click and not lost
  // within one frame.
  game.run.StepFrames(1);
  game.run.input().Release();
  game.run.StepFrames(1);
  // 0.15 seconds lies inside the 0.4 of the scroll, so the position must be between the cells;
  // with the next 0.3 the total is 0.45, past its end, and the position must be exactly 1.
  game.run.AdvanceSeconds(0.15);
  EXPECT_GT(scroller->currentScrollPosition(), 0);
  EXPECT_LT(scroller->currentScrollPosition(), 1) << "eased, not at once";
  game.run.AdvanceSeconds(0.3);
  EXPECT_FLOAT_EQ(scroller->currentScrollPosition(), 1);
  EXPECT_FLOAT_EQ(view->GetComponent<eng::UiListView>()->scrollPosition(), 1) << "the view follows";
  EXPECT_EQ(c.selectedOf(*view), 1);
  if (c.remembered) {
    EXPECT_EQ(eng::Prefs().GetInt("PlayerSelected"), 1);
  } else {
    // Asks for the key itself, as a value read from a missing key could pass for a stored one. The
    // preferences are new for each game, so the other case cannot have left it.
    EXPECT_FALSE(eng::Prefs().HasKey("PlayerSelected")) << "the menus remember nothing";
  }
}

INSTANTIATE_TEST_SUITE_P(Lists, SnapListPress,
                         ::testing::Values(PressCase{"ClassicList", OpenClassicListOfFour, "PanelLevel/Normal/ScrollView",
                                                     StageList::IndexOf, StageList::SelectedOf, true},
                                           PressCase{"ModeCarousel", OpenMainMenu, "PanelMainMenu/MainMenu/ScrollView",
                                                     Carousel::IndexOf, Carousel::SelectedOf, false}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace game
