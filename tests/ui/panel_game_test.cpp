/*
 * Presses the HUD's buttons in a four-node stage and checks when each is obeyed and when it is
 * refused. Refusals depend on the game stage, on the HUD animator's current state and on flags
 * shared between the HUD and the game manager, which the tests often set by hand. An obeyed press
 * raises its flag and starts its animation at once, while the reload, the replay or the change of
 * screen follows later, so the tests check the flags first and then step until the result arrives.
 */
#include "ui/panel_game.h"

#include <gtest/gtest.h>

#include "core/manager_game.h"
#include "core/scene_seting.h"
#include "platform/anim/animator.h"
#include "platform/object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_text.h"
#include "platform/world.h"
#include "support/screens_game.h"
#include "support/test_stages.h"
#include "ui/manager_ui.h"
#include "ui/level_text.h"
#include "ui/text_manage.h"

namespace game {
namespace {

using ui_test::ScreensGame;

// The constructor enters the stage but does not wait for START, because some tests need the time
// when the first melody is still playing. The others call ToStart() first.
class HudTest : public ::testing::Test {
 public:
  HudTest() {
    ui_test::AddFourNodes(game);
    ui_test::AddTestLists(game);
    game.Start();
    game.ui().PanelLevelTemplate = {"TestList"};
    game.ui().PanelHardTemplate = {"TestHard"};
    game.Enter(ui_test::kFourNodes);
  }
  void ToStart() { ASSERT_TRUE(game.RunUntilStage(GameStage::START, 30)); }
  eng::Animator& Hud() { return *game.hud()->object().GetComponent<eng::Animator>(); }
  // The notes heard since `from` (game time).
  int NotesSince(double from) {
    int notes = 0;
    // Adds 1 for each C4 note stamped at or after the given time; the comparison's true or false
    // is used as the number.
    for (const eng::Onset& onset : game.run.onsets()) notes += onset.stampTime >= from && onset.clipName == "C4";
    return notes;
  }

  ScreensGame game;
};

TEST_F(HudTest, ListenAgainReplaysTheMelodyOnlyWhenThePlayerMayStillPlace) {
  struct Case {
    const char* when;
    // A plain function pointer, which the lambdas below convert to because they capture nothing;
    // the fixture is passed in as an argument instead.
    void (*set)(HudTest&);
    bool replays;
  };
  const Case cases[] = {
      {"after the melody", [](HudTest&) {}, true},
      {"during the HUD's entry", [](HudTest& t) { t.Hud().Play("GameMainIn", 0, 0); }, false},
      {"during a lost attempt's state", [](HudTest& t) { t.Hud().Play("LoseOut", 0, 0); }, false},
      {"during a retry", [](HudTest& t) { t.Hud().Play("ButtonRetry", 0, 0); }, false},
      {"during a back", [](HudTest& t) { t.Hud().Play("ButtonBack", 0, 0); }, false},
      {"after the ripple was placed", [](HudTest& t) { t.game.manager().picked = true; }, false},
      {"while a melody plays", [](HudTest& t) { t.game.hud()->isPlayings = true; }, false},
  };
  ToStart();
  for (const Case& c : cases) {
    c.set(*this);
    // Taken just before the press, so notes from the stage's first melody or an earlier case are
    // not counted.
    const double pressed = game.world().time().time;
    game.hud()->ButtonPlay();
    game.run.AdvanceSeconds(1.1);
    // Even an accepted press is silent for the first 1.1 s, so this holds for every case.
    EXPECT_EQ(NotesSince(pressed), 0) << c.when;
    game.run.AdvanceSeconds(3.5);
    // By 4.6 s a replay has sounded all four notes of the stage, and exactly four must coincide
    // with the case being one that replays.
    EXPECT_EQ(NotesSince(pressed) == 4, c.replays) << c.when;
    // Back to a standing start for the next case.
    game.run.AdvanceSeconds(2);
    // The refused cases leave their flags or animator state as they set them, so these are put
    // back by hand or they would block the next case too.
    game.hud()->isPlayings = false;
    game.manager().picked = false;
    Hud().Play("BgSideOut", 0, 2);
  }
}

TEST_F(HudTest, ListenAgainDuringTheFirstMelodyDoesNothing) {
  game.run.StepFrames(2);
  ASSERT_EQ(game.manager().GetGameStage(), GameStage::LISTEN);
  game.run.AdvanceSeconds(1);  // past the HUD's entry
  game.hud()->ButtonPlay();
  // An accepted press sets isPlayings and enters BgSideIn at once, so both being absent shows that
  // it was refused.
  EXPECT_FALSE(game.hud()->isPlayings);
  EXPECT_NE(Hud().CurrentStateName(0), "BgSideIn");
}

TEST_F(HudTest, ListenAgainReArmsTheRippleWhenItsMelodyEnds) {
  ToStart();
  game.hud()->ButtonPlay();
  // Raising picked keeps the player from placing a ripple during the replay; it drops again when
  // the melody ends, while the stage stays START throughout.
  EXPECT_TRUE(game.manager().picked);
  EXPECT_TRUE(game.hud()->isPlayings);
  EXPECT_EQ(Hud().CurrentStateName(0), "BgSideIn");
  ASSERT_TRUE(game.run.StepUntil([&] { return !game.hud()->isPlayings; }, 10));
  EXPECT_FALSE(game.manager().picked);
  EXPECT_EQ(game.manager().GetGameStage(), GameStage::START);
}

TEST_F(HudTest, RetryAfterTheVerdictOnlyHidesTheMarkedTexts) {
  eng::GameObject* text = game.world().CreateObject("Hint");
  text->SetTag("FailText");
  auto* label = text->AddComponent<eng::UiText>();
  text->AddComponent<IsFailText>()->isDestroy = true;  // a hint at every loss, marked
  text->AddComponent<TextManage>();
  ASSERT_TRUE(game.RunUntilStage(GameStage::START, 30));
  ASSERT_TRUE(game.TapAndJudge(ui_test::kLosingTap));
  ASSERT_TRUE(label->enabled) << "the loss shows the hint";
  // With the verdict already given, the button hides the marked hint and does not begin a reload:
  // the retry animation is not entered and the scene stays the same.
  game.hud()->ButtonReset();
  EXPECT_FALSE(label->enabled);
  EXPECT_NE(Hud().CurrentStateName(0), "ButtonRetry");
  EXPECT_EQ(game.world().currentSceneName(), ui_test::kFourNodes);
}

TEST_F(HudTest, RetryReloadsTheStageAndEndsWithTheHudsEntry) {
  ToStart();
  // A ripple is let out first, so the retry is made in the middle of an attempt.
  game.run.TapAt(ui_test::kOneStarTap);
  game.run.AdvanceSeconds(0.5);
  ASSERT_TRUE(game.world().ExistsTag("NodeWave"));
  // The reload creates a new scene registry, so a different instance is the sign that the stage
  // has been built again.
  const auto firstRegistry = SceneSeting::Instance();
  game.hud()->ButtonReset();
  EXPECT_TRUE(game.hud()->isReseting);
  EXPECT_EQ(Hud().CurrentStateName(0), "ButtonRetry");
  ASSERT_TRUE(game.run.StepUntil([&] { return SceneSeting::Instance() != firstRegistry; }, 3));
  EXPECT_EQ(Hud().CurrentStateName(0), "GameMainIn");
  EXPECT_FALSE(game.hud()->isReseting);
  EXPECT_FALSE(game.hud()->randRetry);
  EXPECT_EQ(game.manager().GetGameStage(), GameStage::LISTEN);
}

TEST_F(HudTest, RetryInTheEndlessSceneRebuildsTheSameStage) {
  ToStart();
  // Only the name is changed; it alone makes the retry raise randRetry, which after an ordinary
  // reload is down.
  SceneSeting::Instance()->openSceneName = "Rand";
  game.hud()->ButtonReset();
  EXPECT_TRUE(game.hud()->randRetry);
}

TEST_F(HudTest, BackLeavesForTheScreenTheStageCameFrom) {
  struct Case {
    const char* scene;
    GameStage stage;
    // A pointer to a member, so a row can name its panel in advance and the test can read it after
    // the back has opened it. Rows with nullptr check the stage only.
    eng::ObjectRef ManagerUI::*shown;
  };
  const Case cases[] = {
      {ui_test::kFourNodes, GameStage::LEVEL, &ManagerUI::panelLevel},
      {"OfficialScene", GameStage::LEVEL, &ManagerUI::panelHard},
      {"Rand", GameStage::MAINMENU, nullptr},
      {"EditorToScenes", GameStage::CREATORMENU, nullptr},
  };
  for (const Case& c : cases) {
    ToStart();
    SceneSeting::Instance()->openSceneName = c.scene;
    // Raised on purpose, since this back must clear it. The pause's back leaves it alone.
    game.hud()->randRetry = true;
    game.hud()->ButtonBack();
    EXPECT_TRUE(game.hud()->isBacking) << c.scene;
    EXPECT_FALSE(game.hud()->randRetry) << c.scene;
    ASSERT_TRUE(game.run.StepUntil([&] { return game.ui().GetPanelGame() == nullptr; }, 3)) << c.scene;
    EXPECT_EQ(game.manager().GetGameStage(), c.stage) << c.scene;
    if (c.shown) {
      EXPECT_TRUE((game.ui().*c.shown)->activeSelf()) << c.scene;
    }
    // The back has left the stage, so it is entered again for the ToStart() of the next row.
    game.Enter(ui_test::kFourNodes);
  }
}

TEST_F(HudTest, BackIsRefusedWhileTheHudIsBusy) {
  ToStart();
  game.hud()->isPlayings = true;
  game.hud()->ButtonBack();
  EXPECT_FALSE(game.hud()->isBacking);
  // Lowered before the other flag goes up, so that each is shown to refuse the back by itself.
  game.hud()->isPlayings = false;
  game.hud()->isReseting = true;
  game.hud()->ButtonBack();
  EXPECT_FALSE(game.hud()->isBacking);
}

TEST_F(HudTest, PauseOpensOnceAndOnlyOverAVisibleStage) {
  ToStart();
  auto* group = game.manager().canvasGroup.get();
  // Just short of full alpha is still refused; the same press at exactly 1 opens the pause.
  group->SetAlpha(0.98f);
  game.hud()->ButtonStop();
  EXPECT_FALSE(game.world().ExistsTag("PanelGameStop"));
  group->SetAlpha(1);
  game.hud()->ButtonStop();
  // The second press comes with no frame in between, so the first must block it at once.
  game.hud()->ButtonStop();
  EXPECT_EQ(game.world().FindAllWithTag("PanelGameStop").size(), 1u);
  EXPECT_TRUE(game.hud()->hasPanleGameStop);
}

TEST_F(HudTest, APauseWithoutATemplateLeavesTheStagePlaying) {
  ToStart();
  // With nothing to open, the flag must stay down, or the HUD would count as paused with no panel
  // to resume from.
  game.hud()->PanelStop = {};
  game.hud()->ButtonStop();
  EXPECT_FALSE(game.hud()->hasPanleGameStop);
}

TEST_F(HudTest, HelpOpensOnceAndNotDuringTheMelody) {
  // The template is only a tagged object, which is enough to count how many help panels were
  // opened.
  game.Overlay("templates/TestHelp.json", R"({"name": "TestHelp", "tag": "PanelHelp"})");
  game.hud()->PanelHelp = {"TestHelp"};
  game.run.StepFrames(2);
  game.hud()->ClickHelp();
  EXPECT_FALSE(game.world().ExistsTag("PanelHelp")) << "during the melody";
  ToStart();
  game.hud()->ClickHelp();
  game.hud()->ClickHelp();
  EXPECT_EQ(game.world().FindAllWithTag("PanelHelp").size(), 1u);
}

}  // namespace
}  // namespace game
