// The title's offline path, its guest play and its gates, the toast; the pasted level of the stage list.
#include <gtest/gtest.h>

#include "core/manager_game.h"
#include "core/progress_writer.h"
#include "platform/object.h"
#include "platform/services.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text_area.h"
#include "platform/ui/ui_toggle.h"
#include "platform/world.h"
#include "support/screens_game.h"
#include "ui/manager_ui.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_text.h"
#include "ui/bot_tips.h"
#include "ui/login_change.h"
#include "ui/panel_menu.h"

namespace game {
namespace {

using ui_test::ScreensGame;

float X(eng::GameObject* button) { return button->GetComponent<eng::UiRect>()->anchoredPosition.x; }

// The title as the start scene makes it, its sign-in look settled.
struct Title {
  // The half second lets the automatic sign-in be answered and the buttons settle before a test
  // reads them. The menu pointer belongs to the game's world.
  explicit Title(eng::PlatformId platform) : game({platform, 3}) {
    game.Start();
    game.run.AdvanceSeconds(0.5);
    menu = game.ui().GetpanelMenu()->GetComponent<PanelMenu>();
  }
  // Gives nullptr for an unknown name, and the tests use the result unchecked, so names must match
  // the title's objects.
  eng::GameObject* Button(const char* name) { return game.UiAt(std::string("PanelMenu/") + name); }
  ScreensGame game;
  PanelMenu* menu = nullptr;
};

// A new title per platform shows that the result does not depend on it: the guest button stands at
// x 0 and both sign-in buttons are hidden.
TEST(TitleTest, WhenTheKitCannotSignInEveryPlatformOffersGuestPlay) {
  // The stand-in kit answers the automatic sign-in without signing in: the offline path.
  for (eng::PlatformId platform : {eng::PlatformId::Android, eng::PlatformId::IPhone, eng::PlatformId::Other}) {
    Title title(platform);
    ASSERT_TRUE(PanelMenu::OfflineOpen());
    EXPECT_TRUE(title.Button("OfflineLoginBtn")->activeSelf());
    EXPECT_EQ(X(title.Button("OfflineLoginBtn")), 0);
    EXPECT_FALSE(title.Button("YxLoginBtn")->activeSelf());
    EXPECT_FALSE(title.Button("KestoLoginBtn")->activeSelf());
  }
}

TEST(TitleTest, GuestPlayNeedsTheAgreementShowsTheNoticeOnceAndThenStartsAtOnce) {
  Title title(eng::PlatformId::Other);
  // The agreement is not ticked yet, so the click must end in a tip and not reach the notice.
  title.menu->ClickOffline();
  EXPECT_TRUE(title.game.ui().IsShowTips());
  EXPECT_FALSE(title.Button("FirstOpenTips")->activeSelf());
  // Closes the tip, so that the next click starts from a clear screen.
  title.game.ui().ShowPanelTips(false, "");
  title.menu->startGameToggle->isOn = true;
  title.menu->ClickOffline();
  EXPECT_TRUE(title.Button("FirstOpenTips")->activeSelf()) << "the first guest play shows the notice";
  // A second click while the notice is open must not start the game.
  title.menu->ClickOffline();
  EXPECT_FALSE(title.menu->isClickOut) << "the notice holds the buttons";
  // Accepting stores "FirstInstall", frees the buttons and leads on to the main menu.
  title.menu->OfflineYes();
  EXPECT_EQ(eng::Prefs().GetInt("FirstInstall"), 1);
  EXPECT_TRUE(title.menu->isClickOut);
  ASSERT_TRUE(title.game.RunUntilStage(GameStage::MAINMENU, 4));

  Title again(eng::PlatformId::Other);
  // Stored by hand, so this part does not rely on what the first title left in the preferences.
  eng::Prefs().SetInt("FirstInstall", 1);
  again.menu->startGameToggle->isOn = true;
  again.menu->ClickOffline();
  EXPECT_FALSE(again.Button("FirstOpenTips")->activeSelf());
  EXPECT_TRUE(again.menu->isClickOut) << "later guest plays start at once";
}

// Calls OfflineYes directly, which skips the agreement and the notice and tests the restoring
// alone.
TEST(TitleTest, GuestProgressIsRestoredAndAnUnreadableOneStartsFreshAndSaysSo) {
  struct Case {
    const char* what;
    const char* visitor;  // nullptr: none stored
    bool warned;
  };
  // The last text is well-formed JSON, but its stage count of 9999 is out of range. It must be
  // refused as a whole, with one warning, like the unreadable one.
  const Case cases[] = {{"none", nullptr, false},
                        {"unreadable", "{not a progress text", true},
                        {"beyond this game's stages",
                         R"({"user":{"AllOpenScene":9999,"AllowOpenHide":0,"AllHideOpenScene":0,"AllHardOpenScene":1,"RandNum":3,)"
                         R"("openId":"","HardScene":3},"level":{"openScene":{},"hideScene":{},"hardScene":{}}})",
                         true}};
  for (const Case& c : cases) {
    Title title(eng::PlatformId::Other);
    // A leftover value of 5 shows that the fresh start really writes 1 and does not just find it
    // there.
    eng::Prefs().SetInt("AllOpenScene", 5);
    if (c.visitor) eng::Prefs().SetString("VisitorData", c.visitor);
    // Drops what was logged while the title came up, so the count covers OfflineYes alone.
    title.game.warnings.clear();
    title.menu->OfflineYes();
    EXPECT_EQ(eng::Prefs().GetInt("AllOpenScene"), 1) << c.what << ": a fresh start";
    EXPECT_EQ(title.game.warnings.size(), c.warned ? 1u : 0u) << c.what;
    // The fallback "?" would come back if the key were absent, so this also shows that the key is
    // stored.
    EXPECT_EQ(eng::Prefs().GetString("localOpenId", "?"), "") << c.what;
    EXPECT_FALSE(title.game.manager().isOnline) << c.what;
    EXPECT_TRUE(title.game.manager().isvisitor) << c.what;
  }
}

// Guest play on a device holding an account's progress: kept aside for that account when its
// cloud never confirmed it, and when that cannot be done the device stays as it was.
TEST(TitleTest, GuestPlaySetsAsideTheProgressAnAccountsCloudNeverConfirmed) {
  struct Case {
    const char* what;
    const char* holder;  // "localOpenId"; none: played before any sign-in
    bool unsent;
    bool earlierCopy;  // a copy already waits for that account
    bool setAside;
    bool started;
  };
  // The copy depends on the holder and the unsent mark: ALICE with unsent progress is copied,
  // ALICE without it is not. If a copy already waits, starting would lose one of the two, so guest
  // play is refused.
  const Case cases[] = {{"unconfirmed: set aside", "ALICE", true, false, true, true},
                        {"confirmed by the cloud: nothing to keep", "ALICE", false, false, false, true},
                        {"an earlier copy waits: guest play is refused", "ALICE", true, true, false, false},
                        {"played before any sign-in: set aside for the first account", nullptr, false, false, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Title title(eng::PlatformId::Other);
    eng::Preferences& prefs = eng::Prefs();
    const std::string holder = c.holder ? c.holder : "";
    // The account is part of the key, as in "setAside:ALICE", so copies of different accounts do
    // not overwrite each other.
    const std::string key = "setAside:" + holder;
    const std::string first = title.game.manager().scenes.front();
    if (c.holder) prefs.SetString("localOpenId", holder);
    // Three stars on the first stage are the progress whose fate is followed below.
    prefs.SetInt(first + "WinStar", 3);
    if (c.unsent) prefs.SetInt("localUnsent", 1);
    if (c.earlierCopy) prefs.SetString(key, "earlier");
    // Unreadable in each case, so a guest who starts gets a fresh start, and the stored text must
    // still survive.
    prefs.SetString("VisitorData", "{not a progress text");
    // Taken before OfflineYes, since a started guest clears the device. The copy set aside must
    // equal this text exactly.
    const std::string device = progress::WriteProgressText(prefs, title.game.manager().StageLists(), holder);
    title.game.errors.clear();
    title.menu->OfflineYes();
    EXPECT_EQ(title.game.manager().isvisitor, c.started);
    // A refusal leaves the account as holder; a start hands the device to the guest.
    EXPECT_EQ(prefs.GetString("localOpenId", "none"), c.started ? "" : holder);
    EXPECT_EQ(prefs.HasKey(first + "WinStar"), !c.started) << "a started guest has a fresh start";
    // Where no mark was set, the guest has started, so false is right there too. In the refused
    // case the mark must remain, or the progress would pass for confirmed.
    EXPECT_EQ(prefs.HasKey("localUnsent"), !c.started);
    // Three outcomes: the device's progress when it was set aside, the untouched "earlier" when a
    // copy was waiting, and "none" when nothing needed keeping.
    EXPECT_EQ(prefs.GetString(key, "none"), c.setAside ? device : c.earlierCopy ? "earlier" : "none");
    EXPECT_EQ(prefs.GetString("VisitorData"), "{not a progress text");
    // Each case logs exactly one error: those that start meet the unreadable guest text, and the
    // refused one reports the refusal.
    EXPECT_EQ(title.game.errors.size(), 1u) << "one line: the unreadable guest copy, or the refusal";
  }
}

TEST(PastedLevel, APastedTextPlaysAndAMalformedOneIsRefusedOnScreenWithNothingChanged) {
  ScreensGame game;
  game.Start();
  // Goes straight to the stage list, without passing through the title.
  game.manager().SetGameStage(GameStage::LEVEL);
  game.ui().showPanelLevel(true);
  // Gives the panel time to come in before its buttons are pressed.
  game.run.AdvanceSeconds(1);
  ASSERT_TRUE(game.Click("PanelLevel/Panel/ButtonPaste"));
  ASSERT_TRUE(game.UiAt("PanelLevel/Panel/JsonInput")->activeSelf());
  auto* field = game.UiAt("PanelLevel/Panel/JsonInput/Field")->GetComponent<eng::UiTextArea>();
  // Well-formed JSON, but with no lights and no answer, so it is the level's content that gets
  // refused.
  field->SetText(R"({"stage1":{"lights":{}}})");
  ASSERT_TRUE(game.Click("PanelLevel/Panel/JsonInput/Enter"));
  EXPECT_TRUE(game.ui().IsShowTips()) << "the refusal is shown";
  EXPECT_EQ(game.world().currentSceneName(), "LevelMain");
  EXPECT_TRUE(game.UiAt("PanelLevel/Panel/JsonInput")->activeSelf()) << "the text stays to be mended";
  // Closes the refusal, so the second try starts without a tip on screen. The input is still open
  // and its field is used again.
  game.ui().ShowPanelTips(false, "");

  // The smallest stage used here: one light that sounds once at time 0, and an answer point.
  field->SetText(R"({"stage1":{"lights":{"0":{"x":"1","y":"2","m":0,"a":"C5","ty":"lightDefines.Normal","tm":0,)"
                 R"("rightTimes":["0"],"rightNum":[1]}},)"
                 R"("answer":{"answerX":"0.5","answerY":"-0.5","Degree":2,"SceneName":"x","PlayerName":"","hasLumo":1}}})");
  ASSERT_TRUE(game.Click("PanelLevel/Panel/JsonInput/Enter"));
  // The scene change is not immediate after the click, so up to two seconds are allowed for it.
  ASSERT_TRUE(game.run.StepUntil([&] { return game.world().currentSceneName() == "EditorToScenes"; }, 2));
  EXPECT_TRUE(game.RunUntilStage(GameStage::START, 20)) << "the pasted stage plays";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The toast's alpha tells whether it is visible. The request comes before the title is ready, so
// it has to be held back and not dropped.
TEST(ToastTest, ALoginToastWaitsForTheStandbyShowsTwoSecondsAndALaterOneIsNotCutShort) {
  ui_test::ScreensGame game({eng::PlatformId::Other, 3});
  game.Start();
  PanelMenuSignIn* title = game.ui().GetpanelMenu()->GetComponent<PanelMenuSignIn>();
  eng::GameObject* toast = game.ui().BotTips.get();
  ASSERT_NE(toast, nullptr);
  auto* group = toast->GetComponent<eng::CanvasGroup>();
  auto* text = toast->Find("Text")->GetComponent<eng::UiText>();
  title->ShowLoginSuccess();
  game.run.AdvanceSeconds(1);
  EXPECT_EQ(group->alpha, 0) << "the title is not in its standby yet";
  // Stops at the first visible frame, from which the times below are counted.
  ASSERT_TRUE(game.run.StepUntil([&] { return group->alpha > 0; }, 8));
  EXPECT_EQ(text->text, "Logged in.");
  game.run.AdvanceSeconds(1.5);
  // Replaces the first message 1.5 seconds into its two-second stay.
  toast->GetComponent<BotTips>()->ShowBotTips("second");
  // Now 3 seconds after the first message and 1.5 after the second. A timer left from the first
  // would have hidden the toast at 2 seconds.
  game.run.AdvanceSeconds(1.5);
  EXPECT_EQ(group->alpha, 1) << "the first message's stay does not end the second";
  // 3.5 seconds after the second message, its own two seconds and the fade are over.
  game.run.AdvanceSeconds(2);
  EXPECT_EQ(group->alpha, 0);
}

}  // namespace
}  // namespace game
