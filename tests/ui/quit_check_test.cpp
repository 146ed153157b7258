/*
 * Drives the quit guard through a whole headless game: a back key press is counted and shows a
 * tip, a second one soon enough asks the application to quit, and a late one does not. The count
 * and the tip run out together, after which the guard is back at zero. Each test builds its own
 * ScreensGame, which installs fresh services, so neither the stored language nor the quit request
 * carries over. The guard reads its language from the preferences, so the order of storing a code
 * and starting the game matters.
 */
#include "ui/quit_check.h"

#include <gtest/gtest.h>

#include "platform/object.h"
#include "platform/services.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "platform/world.h"
#include "support/screens_game.h"
#include "ui/language_follower.h"

namespace game {
namespace {

using ui_test::ScreensGame;

// Needs a started game, since the tagged object comes with the start scene; the result is
// dereferenced without a check.
QuitCheck& Guard(ScreensGame& game) { return *game.world().FindWithTag("Quit")->GetComponent<QuitCheck>(); }

TEST(QuitCheckTest, ASecondBackKeyWithinTwoSecondsQuits) {
  struct Case {
    double apart;
    bool quits;
  };
  for (const Case c : {Case{1.9, true}, Case{2.1, false}}) {
    ScreensGame game;
    game.Start();
    game.PressBackKey();
    EXPECT_EQ(Guard(game).escapeTimes, 1);
    EXPECT_FALSE(eng::AppServices().quitRequested);
    // The second PressBackKey steps a frame of its own, so one frame is taken off the wait: for
    // 1.9 the pause is 1.9 minus dt, and the press is handled 1.9 seconds after the first.
    game.run.AdvanceSeconds(c.apart - game.run.dt());
    game.PressBackKey();
    EXPECT_EQ(eng::AppServices().quitRequested, c.quits) << c.apart << " s apart";
  }
}

TEST(QuitCheckTest, TheFirstBackKeyShowsTheTipInTheLanguageAndItFadesAgain) {
  ScreensGame game({eng::PlatformId::Android, 4});
  game.Start();
  eng::GameObject* tip = game.world().FindWithTag("Quit");
  EXPECT_EQ(tip->GetComponent<eng::UiRect>()->sizeDelta.x, 859);
  EXPECT_EQ(tip->GetComponent<eng::CanvasGroup>()->alpha, 0);
  game.PressBackKey();
  EXPECT_EQ(Guard(game).tipTextBox->text, "終了する場合は、もう一度押してください");
  game.run.AdvanceSeconds(1);
  EXPECT_EQ(tip->GetComponent<eng::CanvasGroup>()->alpha, 1);
  // Together with the second above this is 3.1 seconds after the press, past the tip's fade, and
  // the count has to be gone with it.
  game.run.AdvanceSeconds(2.1);
  EXPECT_EQ(tip->GetComponent<eng::CanvasGroup>()->alpha, 0);
  EXPECT_EQ(Guard(game).escapeTimes, 0);
}

TEST(QuitCheckTest, TheIphoneHasNoBackKey) {
  ScreensGame game({eng::PlatformId::IPhone, 3});
  game.Start();
  game.PressBackKey();
  game.PressBackKey();
  // Two presses are enough to quit on Android, so a count still at zero shows the key is not even
  // counted here.
  EXPECT_EQ(Guard(game).escapeTimes, 0);
  EXPECT_FALSE(eng::AppServices().quitRequested);
}

TEST(QuitCheckTest, ALanguageOutsideOneToFourKeepsTheTemplatesTipAndBox) {
  ScreensGame game({eng::PlatformId::Android, 0});
  eng::Prefs().SetInt("Languages", 9);
  game.Start();
  // The start-up replaces a stored code outside 1 to 4 by 1; the guard reads it afterwards.
  eng::Prefs().SetInt("Languages", 9);
  // Called by hand to make the guard read the preferences again; 9 matches no language, so the
  // text and the width of 459 already on the object have to stay.
  Guard(game).OnFirstFrame();
  EXPECT_EQ(Guard(game).tip, "再按一次退出游戏");
  EXPECT_EQ(game.world().FindWithTag("Quit")->GetComponent<eng::UiRect>()->sizeDelta.x, 459);
}

TEST(QuitCheckTest, APickedLanguageRewritesTheTip) {
  ScreensGame game({eng::PlatformId::Android, 1});
  game.Start();
  eng::Prefs().SetInt("Languages", 3);
  // The guard took its tip at the start, so this pass over the world is what carries the newly
  // stored code to it.
  FollowLanguageEverywhere(game.world());
  EXPECT_EQ(Guard(game).tip, "Press again to exit.");
}

}  // namespace
}  // namespace game
