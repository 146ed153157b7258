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

struct Language {
  int code;
  const char* tag;
  const char* paused;
};
constexpr Language kLanguages[] = {
    {1, "zh_hans", "暂停"}, {2, "zh_hant", "暫停"}, {3, "en", "Paused"}, {4, "ja", "一時停止"}};

class ScreensLookTest : public ::testing::TestWithParam<Language> {};

TEST_P(ScreensLookTest, EveryScreenOfAStage) {
  const Language language = GetParam();
  ScreensGame game({eng::PlatformId::Android, language.code});
  ui_test::AddFourNodes(game);
  game.Start();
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
  ASSERT_TRUE(game.Click("PanelLanguages/Card/Close"));
  ASSERT_TRUE(game.Click("PanelGameStop/Card/Resume"));
  ASSERT_TRUE(game.TapAndJudge({-11, 4, 0}));
  ASSERT_TRUE(game.RunUntilStage(GameStage::START, 3));
  game.run.AdvanceSeconds(4.5);
  game.Screenshot(name + "hint");
  ASSERT_TRUE(game.TapAndJudge(SceneSeting::Instance()->preferPoint));
  game.run.AdvanceSeconds(4);
  game.Screenshot(name + "win_three_stars");
  game.PressBackKey();
  game.run.AdvanceSeconds(1);
  game.Screenshot(name + "quit_tip");
  ASSERT_TRUE(ui_test::PlayTo(game, ui_test::kFourNodes, ui_test::kOneStarTap));
  game.run.AdvanceSeconds(4);
  game.Screenshot(name + "win_one_star");
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreensLookTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& named) { return std::string(named.param.tag); });

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(ScreensLookSizes, ThePauseAndTheWinAtTheSmallestAndTheLargestScreen) {
  for (const auto& [width, height, tag] : {std::tuple{1280, 720, "720p"}, std::tuple{3840, 2160, "4k"}}) {
    ScreensGame game({eng::PlatformId::Android, 4, width, height});
    game.Start();
    game.Enter("Level01Water");
    ASSERT_TRUE(game.RunUntilStage(GameStage::START, 30));
    ASSERT_TRUE(game.Click("PanelGames/Frame/Controls/Pause"));
    game.run.AdvanceSeconds(0.3);
    game.Screenshot(std::string("look_") + tag + "_pause");
    ASSERT_TRUE(game.Click("PanelGameStop/Card/Resume"));
    ASSERT_TRUE(game.TapAndJudge(SceneSeting::Instance()->preferPoint));
    game.run.AdvanceSeconds(4);
    game.Screenshot(std::string("look_") + tag + "_win");
  }
}

}  // namespace
}  // namespace game
