/*
 * Checks the UI manager: which panels it makes and shows, how a win or a loss is presented, and
 * where the win panel's buttons lead. The fixture starts a game with two four-node stages and test
 * lists. Tests play a stage with a chosen tap, run frames until a panel or state is reached, then
 * read animator states, canvas groups, prefs and the game stage. A button acts only after the
 * panel's out state has played, so WinNavigationTest presses it and runs until the panel is gone.
 */
#include "ui/manager_ui.h"

#include <gtest/gtest.h>

#include "core/manager_game.h"
#include "core/scene_seting.h"
#include "platform/anim/animator.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/object.h"
#include "platform/services.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/world.h"
#include "support/screens_game.h"
#include "support/test_scroller.h"
#include "support/test_stages.h"
#include "ui/item_level.h"
#include "ui/panel_game.h"
#include "ui/panel_win.h"

namespace game {
namespace {

using ui_test::ScreensGame;
using UIStage = ManagerUI::UIStage;

class ManagerUiTest : public ::testing::Test {
 protected:
  explicit ManagerUiTest(ScreensGame::Options options = {}) : game(options) {
    ui_test::AddFourNodes(game);
    ui_test::AddFourNodes(game, "FourNodesB");
    ui_test::AddTestLists(game);
    game.Start();
    game.ui().PanelLevelTemplate = {"TestList"};
    game.ui().PanelHardTemplate = {"TestHard"};
    // The order matters: FourNodesB follows FourNodes, and is the last stage, in the tests of the
    // next button.
    game.manager().scenes = {ui_test::kFourNodes, "FourNodesB"};
  }
  // Live panels of the UI manager, by slot, for "changes nothing" checks.
  std::vector<bool> LiveSlots() {
    // A slot counts as live only when its object exists and is active, so a hidden panel and one
    // never made both read false.
    ManagerUI& ui = game.ui();
    std::vector<bool> live;
    for (const eng::ObjectRef* slot : {&ui.panelGame, &ui.panelLevel, &ui.panelHard, &ui.panelWin, &ui.panelMainMenu})
      live.push_back(*slot && (*slot)->activeSelf());
    return live;
  }
  // Gives null while there is no win panel, which lets a test wait for the panel to appear.
  eng::Animator* WinAnimator() {
    eng::GameObject* panel = game.ui().GetPanelWin();
    return panel ? panel->GetComponent<eng::Animator>() : nullptr;
  }

  ScreensGame game;
};

TEST_F(ManagerUiTest, StagesWithoutAScreenChangeNothing) {
  game.Enter(ui_test::kFourNodes);
  const auto before = LiveSlots();
  game.ui().SetStage(UIStage::GAMMING);
  // A value outside the enumerators must be ignored like a stage without a screen.
  game.ui().SetStage(static_cast<UIStage>(42));
  game.ui().SetStage(UIStage::LOST);  // the stage is LISTEN, not END
  // A lost attempt restarts after 1 s, so 1.2 s is long enough for a restart begun by LOST to show
  // up in the stage.
  game.run.AdvanceSeconds(1.2);
  EXPECT_EQ(LiveSlots(), before);
  EXPECT_EQ(game.manager().GetGameStage(), GameStage::LISTEN);
}

TEST_F(ManagerUiTest, APanelIsMadeOnceAndAfreshAfterItsObjectIsGone) {
  game.ui().ShowPanelGame(true);
  eng::GameObject* first = game.ui().GetPanelGame();
  ASSERT_NE(first, nullptr);
  // Hiding keeps the object, so the next show must bring back the same pointer.
  game.ui().ShowPanelGame(false);
  game.ui().ShowPanelGame(true);
  EXPECT_EQ(game.ui().GetPanelGame(), first);
  game.world().Destroy(first);
  game.run.StepFrames(1);
  game.ui().ShowPanelGame(true);
  ASSERT_NE(game.ui().GetPanelGame(), nullptr);
  // The first object is gone and its address may be used again, so the new panel is checked by
  // itself and not against the old pointer.
  EXPECT_NE(game.ui().GetPanelGame()->serial(), 0u);
  EXPECT_TRUE(game.ui().GetPanelGame()->activeSelf());
}

TEST_F(ManagerUiTest, APanelWithoutATemplateWarnsOnceAndShowsNothing) {
  // An empty template list leaves the manager nothing to build the panel from. The stage is set
  // twice to see that the second attempt adds no second warning.
  game.ui().PanelMainMenuTemplate = {};
  game.ui().SetStage(UIStage::MAINMENU);
  game.ui().SetStage(UIStage::MAINMENU);
  EXPECT_EQ(game.ui().GetPanelMainMenu(), nullptr);
  int mentions = 0;
  // Each warning that names the panel adds one, as the comparison yields 0 or 1.
  for (const std::string& line : game.warnings) mentions += line.find("PanelMainMenu") != std::string::npos;
  EXPECT_EQ(mentions, 1);
}

TEST_F(ManagerUiTest, TheNotchedLayoutTakesItsOwnHudAndListTemplates) {
  game.Overlay("templates/HudX.json", R"({"name": "HudX", "tag": "PanelGame", "components": [{"type": "PanelGame"}]})");
  game.ui().PanelGamesForIPhoneXTemplate = {"HudX"};
  // TestHard stands in as the notched list only because its name differs from TestList, which the
  // fixture gives the usual layout.
  game.ui().PanelLevelForIPhoneXTemplate = {"TestHard"};
  // Set before the first show, because a panel once made is kept and would not change its
  // template.
  game.manager().isIPhoneX = true;
  game.ui().ShowPanelGame(true);
  game.ui().showPanelLevel(true);
  EXPECT_EQ(game.ui().GetPanelGame()->name(), "HudX");
  EXPECT_EQ(game.ui().GetPanelLevel()->name(), "TestHard");
}

TEST_F(ManagerUiTest, AListShownOutsideLevelKeepsItsGroupAndOneShownInLevelTakesInput) {
  game.ui().showPanelLevel(true);
  game.ui().showPanelLevel(false);
  // The group is fetched once and read throughout, since hiding and showing keep the same panel
  // object.
  auto* group = game.ui().GetPanelLevel()->GetComponent<eng::CanvasGroup>();
  EXPECT_EQ(group->alpha, 0);
  game.ui().showPanelLevel(true);  // game stage MENU
  EXPECT_EQ(group->alpha, 0);
  EXPECT_FALSE(group->interactable);
  // The game stage goes first: a list shown while the stage is not LEVEL keeps the alpha of 0 left
  // by the hide.
  game.manager().SetGameStage(GameStage::LEVEL);
  game.ui().SetStage(UIStage::LEVEL);
  EXPECT_EQ(group->alpha, 1);
  EXPECT_TRUE(group->interactable && group->blocksRaycasts);
  for (const char* page : {"Normal/ScrollView", "Hide/ScrollView"})
    EXPECT_EQ(game.ui().GetPanelLevel()->Find(page)->GetComponent<ui_test::TestScroller>()->sensitivity, 5) << page;
}

TEST_F(ManagerUiTest, AWinActivatesTheListBehindThePanelButLeavesItTransparentAndInert) {
  game.ui().showPanelLevel(true);
  ASSERT_TRUE(ui_test::WinTo(game, ui_test::kFourNodes, ui_test::kAnswer));
  eng::GameObject* list = game.ui().GetPanelLevel();
  EXPECT_TRUE(list->activeSelf());
  // The object is active but its group keeps it unseen and lets touches through, so it cannot take
  // input meant for the win panel in front.
  EXPECT_EQ(list->GetComponent<eng::CanvasGroup>()->alpha, 0);
  EXPECT_FALSE(list->GetComponent<eng::CanvasGroup>()->blocksRaycasts);
  EXPECT_TRUE(game.ui().GetPanelWin()->activeInHierarchy());
}

TEST_F(ManagerUiTest, TheWinStateFollowsTheStarsAndLanguageOneAndTheButtonsWaitForIt) {
  struct Case {
    eng::Vec3 tap;
    int language;
    const char* state;
  };
  // Two inputs pick the state. The tap decides the stars, giving Perfect for the answer and Clear
  // for one star, and language 1 selects the variant ending in China; 3 serves as a language other
  // than 1.
  const Case cases[] = {
      {ui_test::kAnswer, 3, "UiVictoryPerfectIn"},
      {ui_test::kOneStarTap, 3, "UiVictoryClearIn"},
      {ui_test::kAnswer, 1, "UiVictoryPerfectInChina"},
      {ui_test::kOneStarTap, 1, "UiVictoryClearInChina"},
  };
  for (const Case& c : cases) {
    // Stored before the stage is played, so that it is in place when the win panel picks its
    // state.
    eng::Prefs().SetInt("Languages", c.language);
    ASSERT_TRUE(ui_test::PlayTo(game, ui_test::kFourNodes, c.tap));
    ASSERT_TRUE(game.run.StepUntil([&] { return WinAnimator() != nullptr; }, 3));
    EXPECT_EQ(WinAnimator()->CurrentStateName(0), c.state);
    auto* win = game.ui().GetPanelWin()->GetComponent<PanelWin>();
    EXPECT_FALSE(win->canClick);
    // A press while canClick is false must be dropped, not remembered or played.
    win->OnWinBackBtn();
    EXPECT_FALSE(WinAnimator()->CurrentStateName(0) == "ReturnOut") << "pressed before the win state ended";
    ASSERT_TRUE(game.run.StepUntil([&] { return win->canClick; }, 5));
    // A normalized time above 1 means the state has played through once, which is what opens the
    // buttons.
    EXPECT_GT(WinAnimator()->NormalizedTime(0), 1);
    EXPECT_EQ(game.ui().GetPanelWin()->Find("Panel")->GetComponent<eng::Canvas>()->sortingOrder, 9);
    // Without this the next case would find the old panel at once and read the previous state.
    game.world().Destroy(game.ui().GetPanelWin());
    game.run.StepFrames(1);
  }
}

TEST_F(ManagerUiTest, AFirstPerfectClearIsKeptOnceAndOnlyForListedStages) {
  ASSERT_TRUE(ui_test::WinTo(game, ui_test::kFourNodes, ui_test::kOneStarTap));
  EXPECT_FALSE(eng::Prefs().HasKey("FourNodesisPerfect")) << "one star";
  ASSERT_TRUE(ui_test::WinTo(game, ui_test::kFourNodes, ui_test::kAnswer));
  EXPECT_EQ(eng::Prefs().GetInt("FourNodesisPerfect"), 1);
  // 7 is a value the game would not write here: a second write would turn it back into 1.
  eng::Prefs().SetInt("FourNodesisPerfect", 7);
  // LoadWinAnimation is called directly, without a played win, so the stars are set by hand.
  game.manager().WinfinalStar = 3;
  game.ui().LoadWinAnimation(3);
  EXPECT_EQ(eng::Prefs().GetInt("FourNodesisPerfect"), 7) << "written the first time only";
  // "Rand" is not in the manager's scenes, so even three stars leave no mark for it.
  game.manager().currentLevelName = "Rand";
  game.ui().LoadWinAnimation(3);
  EXPECT_FALSE(eng::Prefs().HasKey("RandisPerfect"));
}

TEST_F(ManagerUiTest, NodesOpenOneByOneWhileTheStageStaysWon) {
  ASSERT_TRUE(ui_test::PlayTo(game, ui_test::kFourNodes, ui_test::kAnswer));
  const double won = game.world().time().time;
  // -1 means not seen open yet; a node that never opens keeps it and fails the time check at the
  // end.
  std::vector<double> opened(4, -1);
  const auto nodes = SceneSeting::Instance()->allNode;
  game.run.StepUntil(
      [&] {
        for (std::size_t k = 0; k < nodes.size(); ++k) {
          // The body's first frame in PerfectOpen is recorded and later ones are skipped. The
          // vector has four places, so the stage may not have more than four nodes.
          auto* body = nodes[k]->Find("NodeNo1")->GetComponent<eng::Animator>();
          if (opened[k] < 0 && body->CurrentStateName(0) == "PerfectOpen") opened[k] = game.world().time().time - won;
        }
        return opened.back() >= 0;
      },
      2);
  // Node k is due at 0.16 * (k + 1) s after the win: 0.16, 0.32, 0.48 and 0.64.
  for (std::size_t k = 0; k < opened.size(); ++k) EXPECT_NEAR(opened[k], 0.16 * static_cast<double>(k + 1), 0.02) << k;
}

TEST_F(ManagerUiTest, AnOpeningSwitchesTheNodesSkeletonsBackOn) {
  game.Enter(ui_test::kFourNodes);
  game.run.StepFrames(1);
  eng::GameObject* body = game.world().FindByName("Node01")->Find("NodeNo1");
  auto* skeleton = body->AddComponent<eng::SkeletonAnimation>();
  // Stopped by hand, so that a playing skeleton afterwards can only come from the opening.
  skeleton->SetPlaying(false);
  ASSERT_TRUE(game.RunUntilStage(GameStage::START, 30));
  ASSERT_TRUE(game.TapAndJudge(ui_test::kAnswer));
  // The first node opens at 0.16 s, so 0.2 s covers it.
  game.run.AdvanceSeconds(0.2);
  EXPECT_TRUE(skeleton->playing);
}

TEST_F(ManagerUiTest, OpeningsStillPendingWhenTheStageLeavesEndDoNothing) {
  ASSERT_TRUE(ui_test::PlayTo(game, ui_test::kFourNodes, ui_test::kAnswer));
  // At 0.2 s the first node has opened and the second, due at 0.32 s, is pending. The further
  // second after leaving END runs past the last one's 0.64 s.
  game.run.AdvanceSeconds(0.2);
  game.manager().SetGameStage(GameStage::LEVEL);
  game.run.AdvanceSeconds(1);
  // The registry may be gone once the stage is left; an empty list then stands for no nodes, and
  // nodes that are gone are skipped below.
  const auto nodes = SceneSeting::Instance() ? SceneSeting::Instance()->allNode : std::vector<eng::ObjectRef>{};
  int opened = 0;
  for (const eng::ObjectRef& node : nodes)
    if (node) opened += node->Find("NodeNo1")->GetComponent<eng::Animator>()->CurrentStateName(0) == "PerfectOpen";
  EXPECT_LE(opened, 1);
}

TEST_F(ManagerUiTest, ALostAttemptRestartsOneSecondAfterLoseOutStarts) {
  ASSERT_TRUE(ui_test::PlayTo(game, ui_test::kFourNodes, ui_test::kLosingTap));
  auto* hud = game.ui().GetPanelGame()->GetComponent<eng::Animator>();
  EXPECT_EQ(hud->CurrentStateName(0), "LoseOut");
  // The restart is enclosed between 0.9 s, when the stage is still END, and 1.1 s, when it is
  // START again.
  game.run.AdvanceSeconds(0.9);
  EXPECT_EQ(game.manager().GetGameStage(), GameStage::END);
  game.run.AdvanceSeconds(0.2);
  EXPECT_EQ(game.manager().GetGameStage(), GameStage::START);
  EXPECT_FALSE(game.manager().picked);
}

TEST_F(ManagerUiTest, ALostAttemptDoesNotRestartOnceThePlayerHasLeft) {
  for (GameStage left : {GameStage::LEVEL, GameStage::MENU, GameStage::MAINMENU}) {
    ASSERT_TRUE(ui_test::PlayTo(game, ui_test::kFourNodes, ui_test::kLosingTap));
    // The player leaves 0.3 s into the 1 s wait, and the next second carries the clock past the
    // moment the restart was due.
    game.run.AdvanceSeconds(0.3);
    game.manager().SetGameStage(left);
    game.run.AdvanceSeconds(1);
    EXPECT_EQ(game.manager().GetGameStage(), left) << static_cast<int>(left);
  }
}

// The win panel's navigation, by button and by the kind of stage that was won.
class WinNavigationTest : public ManagerUiTest {
 protected:
  // Presses the button once its win state has played, and runs until the panel is gone.
  void Press(void (PanelWin::*button)()) {
    // A win panel must exist and accept clicks here; the tests reach that state with WinTo before
    // calling.
    auto* win = game.ui().GetPanelWin()->GetComponent<PanelWin>();
    (win->*button)();
    ASSERT_TRUE(game.run.StepUntil([&] { return game.ui().GetPanelWin() == nullptr; }, 3));
    game.run.StepFrames(2);
  }
  ui_test::TestScroller* Scroller(eng::ObjectRef& list, const char* page) {
    return list->Find(page)->GetComponent<ui_test::TestScroller>();
  }
};

TEST_F(WinNavigationTest, BackReturnsToTheListTheStageCameFrom) {
  // Both lists are made up front so that their slots hold scrollers to inspect after each return.
  game.ui().showPanelLevel(true);
  game.ui().ShowPanelHard(true);
  // The three remembered indices differ, so a return that read the wrong key would scroll to a
  // wrong place.
  eng::Prefs().SetInt("PlayerSelected", 1);
  eng::Prefs().SetInt("HidePlayerSelected", 4);
  eng::Prefs().SetInt("HardSelected", 2);
  struct Case {
    const char* scene;  // the registry's scene as the win saw it
    bool hiddenCell;
    GameStage stage;
    const char* scroller;
    int index;
  };
  const Case cases[] = {
      {"FourNodes", false, GameStage::LEVEL, "Normal/ScrollView", 1},
      {"FourNodes", true, GameStage::LEVEL, "Hide/ScrollView", 4},
      {"OfficialScene", false, GameStage::LEVEL, "Hard/ScrollView", 2},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(ui_test::WinTo(game, ui_test::kFourNodes, ui_test::kAnswer));
    // The registry's scene and the cell are changed between the win and the press, which is when
    // back chooses. "OfficialScene" leads to the hard list; otherwise a hidden cell leads to the
    // Hide page and a plain one to Normal.
    SceneSeting::Instance()->openSceneName = c.scene;
    eng::GameObject* cell = game.world().CreateObject("Cell");
    cell->AddComponent<ItemLevel>()->isHidden = c.hiddenCell;
    game.manager().thisItemLevel = cell;
    Press(&PanelWin::OnWinBackBtn);
    EXPECT_EQ(game.manager().GetGameStage(), c.stage) << c.scroller;
    eng::ObjectRef& list = std::string(c.scene) == "OfficialScene" ? game.ui().panelHard : game.ui().panelLevel;
    EXPECT_EQ(Scroller(list, c.scroller)->scrolledTo, c.index) << c.scroller;
    // Duration 0 means the list jumps to the stage instead of gliding there.
    EXPECT_EQ(Scroller(list, c.scroller)->scrollDuration, 0) << c.scroller;
    EXPECT_EQ(list->GetComponent<eng::Animator>()->CurrentStateName(0), "StageStart") << c.scroller;
    EXPECT_EQ(list->GetComponent<eng::CanvasGroup>()->alpha, 1) << c.scroller;
    // Reset so that a later check cannot pass on an index left from this case.
    Scroller(list, c.scroller)->scrolledTo = -1;
  }
}

TEST_F(WinNavigationTest, BackFromEndlessAndCreatorStagesGoesToTheirMenus) {
  const std::pair<const char*, GameStage> cases[] = {{"Rand", GameStage::MAINMENU},
                                                     {"EditorToScenes", GameStage::CREATORMENU}};
  for (const auto& [level, stage] : cases) {
    ASSERT_TRUE(ui_test::WinTo(game, ui_test::kFourNodes, ui_test::kAnswer));
    // The win itself is an ordinary one; changing the current level's name is enough to send back
    // to another menu.
    game.manager().currentLevelName = level;
    Press(&PanelWin::OnWinBackBtn);
    EXPECT_EQ(game.manager().GetGameStage(), stage) << level;
  }
}

TEST_F(WinNavigationTest, NextLoadsTheFollowingStageOfTheListAndNothingAfterTheLast) {
  ASSERT_TRUE(ui_test::WinTo(game, ui_test::kFourNodes, ui_test::kAnswer));
  Press(&PanelWin::OnWinNextBtn);
  EXPECT_EQ(game.world().currentSceneName(), "FourNodesB");
  // The list being walked is kept in tempScenes; here it is the classic one, so index 0 is
  // followed by index 1.
  EXPECT_EQ(game.ui().tempScenes, game.manager().scenes);
  EXPECT_EQ(game.ui().GetPanelGame()->GetComponent<eng::Animator>()->CurrentStateName(0), "GameMainIn");
  ASSERT_TRUE(game.RunUntilStage(GameStage::START, 30));
  ASSERT_TRUE(game.TapAndJudge(ui_test::kAnswer));
  ASSERT_TRUE(game.run.StepUntil([&] { return game.ui().GetPanelWin() != nullptr; }, 3));
  game.run.StepFrames(1);
  EXPECT_FALSE(game.ui().GetPanelWin()->Find("Panel/TxtNext")->activeSelf()) << "the last stage offers no next";
}

TEST_F(WinNavigationTest, NextAfterAnEndlessStageAsksForAFreshOne) {
  // An empty scene is enough, as only the load and the resulting stage are checked.
  game.Overlay("scenes/Rand.json", R"({"objects": []})");
  ASSERT_TRUE(ui_test::WinTo(game, ui_test::kFourNodes, ui_test::kAnswer));
  SceneSeting::Instance()->openSceneName = "Rand";
  game.manager().currentLevelName = "Rand";
  // Set beforehand so that the test can see next clear it; a fresh stage is wanted, not the same
  // one again.
  game.hud()->randRetry = true;
  Press(&PanelWin::OnWinNextBtn);
  EXPECT_EQ(game.world().currentSceneName(), "Rand");
  EXPECT_FALSE(game.hud()->randRetry);
  EXPECT_EQ(game.manager().GetGameStage(), GameStage::RANDLISTEN);
}

TEST_F(WinNavigationTest, RetryLoadsTheSameStageAgainAndTheLevelTextsGo) {
  ASSERT_TRUE(ui_test::WinTo(game, ui_test::kFourNodes, ui_test::kAnswer));
  eng::GameObject* text = game.world().CreateObject("Hint");
  // The object has no text component, so its removal has to go by the tag.
  text->SetTag("FailText");
  Press(&PanelWin::OnWinRetryBtn);
  EXPECT_EQ(game.world().currentSceneName(), ui_test::kFourNodes);
  EXPECT_EQ(game.world().FindWithTag("FailText"), nullptr);
  EXPECT_FALSE(game.manager().judging);
  ASSERT_TRUE(game.RunUntilStage(GameStage::LISTEN, 1));
}

TEST_F(WinNavigationTest, APanelGoneBeforeItsOutStateEndsAsksForNothing) {
  ASSERT_TRUE(ui_test::WinTo(game, ui_test::kFourNodes, ui_test::kAnswer));
  game.ui().GetPanelWin()->GetComponent<PanelWin>()->OnWinBackBtn();
  // The panel is destroyed while its out state is still playing, before the navigation has been
  // asked for, so the stage stays END and the scene stays loaded.
  game.run.AdvanceSeconds(0.2);
  game.world().Destroy(game.ui().GetPanelWin());
  game.run.AdvanceSeconds(1);
  EXPECT_EQ(game.manager().GetGameStage(), GameStage::END);
  EXPECT_EQ(game.world().currentSceneName(), ui_test::kFourNodes);
}

TEST_F(WinNavigationTest, ThePanelGoesATenthOfASecondAfterTheNavigation) {
  ASSERT_TRUE(ui_test::WinTo(game, ui_test::kFourNodes, ui_test::kAnswer));
  game.ui().GetPanelWin()->GetComponent<PanelWin>()->OnWinRetryBtn();
  // The press must already have switched the state, or the finished win state, which is also past
  // 1, would end this wait at once.
  ASSERT_TRUE(game.run.StepUntil([&] { return WinAnimator()->NormalizedTime(0) > 1; }, 2));
  game.run.StepFrames(1);
  EXPECT_NE(game.ui().GetPanelWin(), nullptr);
  // 0.12 s is just over the tenth of a second for which the panel outlives the navigation.
  game.run.AdvanceSeconds(0.12);
  EXPECT_EQ(game.ui().GetPanelWin(), nullptr);
}

}  // namespace
}  // namespace game
