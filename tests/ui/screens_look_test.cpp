// Pictures of every screen of a stage in each language, for a person to look at; each checks the
// language reached its labels.
#include <tuple>

#include <gtest/gtest.h>

#include "core/manager_game.h"
#include "core/scene_seting.h"
#include "platform/object.h"
#include "platform/ui/ui_text.h"
#include "platform/world.h"
#include "support/screens_game.h"
#include "support/test_stages.h"
#include "ui/manager_ui.h"
#include "ui/panel_win.h"

namespace game {
namespace {

using ui_test::ScreensGame;

// One language under test: the code stored in the preferences, the tag that names its pictures and
// its test, and the pause title that proves the language arrived.
struct Language {
  int code;
  const char* tag;
  const char* paused;
};
// The codes must run 1, 2, 3, 4, because the share captions below are looked up by code minus one.
// The tags may hold only letters, digits and underscores, as they become test names.
constexpr Language kLanguages[] = {
    {1, "zh_hans", "暂停"}, {2, "zh_hant", "暫停"}, {3, "en", "Paused"}, {4, "ja", "一時停止"}};

class ScreensLookTest : public ::testing::TestWithParam<Language> {};

// One game goes through the screens in the order a player meets them, so each step relies on the
// one before: the hint needs a loss, and the quit tip is shown over the win. A failed step ends
// the test and the later pictures are not taken.
TEST_P(ScreensLookTest, EveryScreenOfAStage) {
  const Language language = GetParam();
  ScreensGame game({eng::PlatformId::Android, language.code});
  ui_test::AddFourNodes(game);
  game.Start();
  // The tag is part of the file name, so the languages do not overwrite each other's pictures.
  const std::string name = std::string("look_") + language.tag + "_";
  game.Enter("Level01Water");
  game.run.AdvanceSeconds(2.4);
  game.Screenshot(name + "intro");
  ASSERT_TRUE(game.RunUntilStage(GameStage::START, 30));
  game.Screenshot(name + "standby");
  ASSERT_TRUE(game.Click("PanelGames/Frame/Controls/Pause"));
  game.run.AdvanceSeconds(0.3);
  EXPECT_EQ(game.UiAt("PanelGameStop/Card/Title")->GetComponent<eng::UiText>()->text, language.paused);
  game.Screenshot(name + "pause");
  ASSERT_TRUE(game.Click("PanelGameStop/Card/Language"));
  game.run.AdvanceSeconds(0.3);
  game.Screenshot(name + "languages");
  // Closed without a pick, so the language under test stays for the pictures that follow.
  ASSERT_TRUE(game.Click("PanelLanguages/Card/Close"));
  ASSERT_TRUE(game.Click("PanelGameStop/Card/Resume"));
  // A losing tap, made only to bring up the hint.
  ASSERT_TRUE(game.TapAndJudge({-11, 4, 0}));
  ASSERT_TRUE(game.RunUntilStage(GameStage::START, 3));
  game.run.AdvanceSeconds(4.5);
  game.Screenshot(name + "hint");
  ASSERT_TRUE(game.TapAndJudge(SceneSeting::Instance()->preferPoint));
  // Four seconds for the win panel and its stars to come up before the picture.
  game.run.AdvanceSeconds(4);
  game.Screenshot(name + "win_three_stars");
  // Pressed once only: a second press within two seconds would ask to quit.
  game.PressBackKey();
  game.run.AdvanceSeconds(1);
  game.Screenshot(name + "quit_tip");
  // Leaves the finished stage for the made one, whose known tap gives a single star.
  ASSERT_TRUE(ui_test::PlayTo(game, ui_test::kFourNodes, ui_test::kOneStarTap));
  game.run.AdvanceSeconds(4);
  game.Screenshot(name + "win_one_star");
}

// A signed-in player's win: the share button, the platform's targets and the code picture a shared
// picture carries, in the player's language.
TEST_P(ScreensLookTest, TheWinPanelsShareTargetsForASignedInPlayer) {
  // What one sign-in platform should show: its group of targets, the path of its code picture, the
  // target whose label is checked, and that label's caption in the four languages.
  struct Targets {
    Orin::ChannelType channel;
    const char* group;
    const char* codePath;
    const char* firstTarget;
    const char* caption[4];
  };
  // Captions stand in the order of the language codes: English is code 3, so its caption is at
  // index 2.
  const Targets rows[] = {
      {Orin::ChannelType::Kesto, "Kesto", "PanelWin/KestoQRImg", "KestoShare",
       {"Kesto好友", "Kesto好友", "Kesto friends", "Kestoの友だち"}},
      {Orin::ChannelType::Tallo, "Tallo", "PanelWin/YxQRImg", "YxShare",
       {"塔洛好友", "塔洛好友", "Tallo friends", "Talloの友だち"}}};
  const Language language = GetParam();
  for (const Targets& row : rows) {
    SCOPED_TRACE(row.group);
    // A new game for each platform, so no sign-in or opened share group is left from the row
    // before.
    ScreensGame game({eng::PlatformId::Android, language.code});
    game.Start();
    game.Enter("Level01Water");
    ASSERT_TRUE(game.RunUntilStage(GameStage::START, 30));
    // The sign-in is set straight on the manager, with no account involved, and before the winning
    // tap, so it is in place when the win panel comes up.
    game.manager().isOnline = true;
    game.manager().loginChannel = row.channel;
    ASSERT_TRUE(game.TapAndJudge(SceneSeting::Instance()->preferPoint));
    game.run.AdvanceSeconds(4);
    ASSERT_TRUE(game.Click("PanelWin/Share/Button"));
    game.run.AdvanceSeconds(0.5);
    const std::string group = std::string("PanelWin/Share/") + row.group;
    ASSERT_NE(game.UiAt(group), nullptr);
    EXPECT_TRUE(game.UiAt(group)->activeInHierarchy()) << "the signed-in platform's targets show";
    // The other platform's group has to exist but stay inactive; showing both would offer targets
    // the player is not signed in to.
    const char* other = row.channel == Orin::ChannelType::Kesto ? "PanelWin/Share/Tallo" : "PanelWin/Share/Kesto";
    EXPECT_FALSE(game.UiAt(other)->activeInHierarchy());
    const auto* label = game.UiAt(group + "/" + row.firstTarget + "/Label")->GetComponent<eng::UiText>();
    EXPECT_EQ(label->text, row.caption[language.code - 1]);
    // As a target shows it while the picture is taken.
    game.UiAt(row.codePath)->SetActive(true);
    game.run.StepFrames(1);
    game.Screenshot(std::string("look_") + language.tag + "_win_share_" + row.group);
  }
}

// Names each run by its tag instead of its index, so a failure tells which language it was.
INSTANTIATE_TEST_SUITE_P(Languages, ScreensLookTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& named) { return std::string(named.param.tag); });

}  // namespace
}  // namespace game

namespace game {
namespace {

// Both sizes are 16 to 9 and three times apart in width, so the two sets of pictures should show
// the same layout at different sharpness. Japanese, code 4, is used for both.
TEST(ScreensLookSizes, ThePauseAndTheWinAtTheSmallestAndTheLargestScreen) {
  for (const auto& [width, height, tag] : {std::tuple{1280, 720, "720p"}, std::tuple{3840, 2160, "4k"}}) {
    ScreensGame game({eng::PlatformId::Android, 4, width, height});
    game.Start();
    game.Enter("Level01Water");
    ASSERT_TRUE(game.RunUntilStage(GameStage::START, 30));
    ASSERT_TRUE(game.Click("PanelGames/Frame/Controls/Pause"));
    game.run.AdvanceSeconds(0.3);
    // Named by size where the other pictures are named by language, which keeps the two sets apart
    // in one folder.
    game.Screenshot(std::string("look_") + tag + "_pause");
    ASSERT_TRUE(game.Click("PanelGameStop/Card/Resume"));
    ASSERT_TRUE(game.TapAndJudge(SceneSeting::Instance()->preferPoint));
    game.run.AdvanceSeconds(4);
    game.Screenshot(std::string("look_") + tag + "_win");
  }
}

}  // namespace
}  // namespace game
