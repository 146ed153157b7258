// The works panel from the list's pause: it fades in, rolls the credits, and gives the list back.
#include <gtest/gtest.h>

#include "core/manager_game.h"
#include "platform/object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "platform/world.h"
#include "support/screens_game.h"
#include "ui/manager_ui.h"
#include "ui/panel_game_stop.h"
#include "platform/services.h"
#include "ui/panel_work.h"
#include "ui/work_text_setting.h"

namespace game {
namespace {

// At its first frame the label takes the text of the stored language; no language leaves it.
TEST(WorkTextSettingTest, TheLabelFollowsTheStoredLanguageAtItsFirstFrame) {
  // Codes 0 and 5 lie just outside the range of 1 to 4, so for them the label has to keep the text
  // it was given.
  const struct {
    int language;
    const char* text;
  } cases[] = {{1, "asd \n aaa"}, {2, ""}, {3, ""}, {4, ""}, {0, "kept"}, {5, "kept"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    ui_test::ScreensGame game;
    game.Start();
    // Stored after Start, because the start-up replaces a code outside 1 to 4 by 1; stored
    // earlier, the rows for 0 and 5 would be tested as language 1.
    eng::Prefs().SetInt("Languages", c.language);
    eng::GameObject* label = game.world().CreateObject("WorkLabel");
    // The text is set before the label's first frame, so a label left alone can be told from one
    // that was written.
    label->AddComponent<eng::UiText>()->text = "kept";
    label->AddComponent<WorkTextSetting>();
    game.run.StepFrames(2);
    EXPECT_EQ(label->GetComponent<eng::UiText>()->text, c.text);
  }
}

TEST(PanelWorkTest, FromTheListsPauseTheCreditsRollLoopAndTheListComesBack) {
  ui_test::ScreensGame game({eng::PlatformId::Android, 4});
  game.Start();
  game.manager().SetGameStage(GameStage::LEVEL);
  game.ui().showPanelLevel(true);
  game.run.AdvanceSeconds(1);
  ASSERT_TRUE(game.Click("PanelLevel/Panel/ButtonStop"));
  ASSERT_TRUE(game.world().ExistsTag("PanelStop"));
  // OpenWorker is called on the pause directly, not through a click, and hasWork has to be up as
  // soon as it returns.
  game.world().FindWithTag("PanelStop")->GetComponent<PanelGameStop>()->OpenWorker();
  EXPECT_TRUE(game.manager().hasWork);
  game.run.AdvanceSeconds(1.8 + 1.9);
  eng::GameObject* works = game.world().FindWithTag("PanelWork");
  ASSERT_NE(works, nullptr);
  PanelWork* panel = works->GetComponent<PanelWork>();
  ASSERT_NE(panel->wt.get(), nullptr);
  // Searching backwards from position 0 can match only at the start, so a result of 0 means the
  // text begins with this line; the credits after it may change freely.
  EXPECT_EQ(panel->wt->GetComponentInChildren<eng::UiText>()->text.rfind("リップルソング・スタジオ", 0), 0u) << "in the player's language";
  auto* roll = panel->wt->GetComponent<eng::UiRect>();
  // Placed just under the limit of 230, the roll needs two frames to show both rules: the first
  // still moves it up from 229.8, and the second finds it past 230 and sends it to -260.
  roll->anchoredPosition.y = 229.8f;
  game.run.StepFrames(1);
  EXPECT_GT(roll->anchoredPosition.y, 229.8f) << "keeps rising below 230";
  game.run.StepFrames(1);
  EXPECT_EQ(roll->anchoredPosition.y, -260) << "above 230 it starts again at the bottom";
  game.Screenshot("works_ja");
  ASSERT_TRUE(game.Click("PanelWork/ButtonBack"));
  game.run.AdvanceSeconds(1.8 + 1.9);
  EXPECT_FALSE(game.world().ExistsTag("PanelWork"));
  EXPECT_FALSE(game.manager().hasWork);
  // The list is at full alpha again with its pause still open over it, so the player returns to
  // the same place the works were opened from.
  EXPECT_EQ(game.ui().GetPanelLevel()->GetComponent<eng::CanvasGroup>()->alpha, 1);
  EXPECT_TRUE(game.world().FindWithTag("PanelStop")->GetComponent<PanelGameStop>()->stopAllAct);
}

}  // namespace
}  // namespace game
