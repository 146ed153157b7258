// The help overlay: page 1 and 3 fixed, page 2 from the node kinds of the stage, slides that
// take no second press, closing that gives the HUD back; opened from the HUD and the options.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/extend_can_move.h"
#include "core/scene_seting.h"
#include "creator/get_node_use_time.h"
#include "platform/object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "platform/world.h"
#include "support/screens_game.h"
#include "support/test_stages.h"
#include "core/manager_game.h"
#include "ui/help_panel.h"
#include "ui/manager_ui.h"
#include "ui/panel_game.h"

namespace game {
namespace {

using ui_test::ScreensGame;

// Sound nodes have no flag because their card is there in every case. With all flags false, page 2
// still holds one card.
struct Kinds {
  bool reflector = false, muffler = false, movable = false, layers = false;
};

// Starts a game inside the four-node test stage. The stage and its lists are added before Start,
// and the stage is entered only afterwards.
class HelpOverlay {
 public:
  explicit HelpOverlay(int language = 3) : game({eng::PlatformId::Android, language}) {
    ui_test::AddFourNodes(game);
    ui_test::AddTestLists(game);
    game.Start();
    game.Enter(ui_test::kFourNodes);
  }

  // Call it before Open, since page 2 is put together from what the stage holds by then. Two kinds
  // are flags on the registry, while the other two are given to the first node: a component for
  // movable, and a use count of 2 for layers.
  void StageHas(Kinds kinds) {
    SceneSeting* registry = SceneSeting::Instance();
    registry->hasReflector = kinds.reflector;
    registry->hasMuffler = kinds.muffler;
    eng::GameObject* node = registry->GetAllHoleNode().front().get();
    if (kinds.movable) node->AddComponent<ExtendCanMove>();
    if (kinds.layers) node->GetComponent<GetNodeUseTime>()->useTime = 2;
  }

  // Waits up to 30 s for the stage to start, then presses the HUD's help button and gives the
  // overlay one frame. Null means that the stage never started or no overlay appeared, so callers
  // assert on it.
  HelpPanel* Open() {
    if (!game.RunUntilStage(GameStage::START, 30)) return nullptr;
    game.hud()->ClickHelp();
    game.run.StepFrames(1);
    eng::GameObject* overlay = game.world().FindWithTag("PanelHelp");
    return overlay ? overlay->GetComponent<HelpPanel>() : nullptr;
  }

  // The cards of a page as "name x y", in their order.
  static std::vector<std::string> Cards(const eng::ObjectRef& page) {
    std::vector<std::string> cards;
    for (eng::GameObject* card : page->children()) {
      // Positions are cut to whole numbers to make the comparison plain text, so a shift of less
      // than one unit can go unnoticed.
      const eng::Vec2 at = card->GetComponent<eng::UiRect>()->anchoredPosition;
      cards.push_back(card->name() + " " + std::to_string(static_cast<int>(at.x)) + " " +
                      std::to_string(static_cast<int>(at.y)));
    }
    return cards;
  }

  bool HudTakesInput() { return game.hud()->object().GetComponent<eng::CanvasGroup>()->interactable; }

  ScreensGame game;
};

TEST(HelpPanelTest, PageTwoHoldsOneCardPerNodeKindPlacedByTheirCount) {
  struct Case {
    const char* stage;
    Kinds kinds;
    int helpNum;
    std::vector<std::string> cards;
  };
  // The count picks the layout: one card in the centre, two at 386 to either side, three at 472 to
  // either side and in the middle, four in two rows of two, and five as three above two. A new
  // kind changes the places of the others as well.
  const Case cases[] = {
      {"sound nodes only", {}, 1, {"NodeSoundHelp 0 0"}},
      {"reflectors", {.reflector = true}, 2, {"NodeSoundHelp -386 0", "NodeReflectorHelp 386 0"}},
      {"reflectors and mufflers",
       {.reflector = true, .muffler = true},
       3,
       {"NodeSoundHelp -472 0", "NodeReflectorHelp 0 0", "NodeMufflerHelp 472 0"}},
      {"four kinds",
       {.reflector = true, .muffler = true, .movable = true},
       4,
       {"NodeSoundHelp -386 228", "NodeReflectorHelp 386 228", "NodeMufflerHelp -386 -228", "CanMoveHelp 386 -228"}},
      {"all five",
       {true, true, true, true},
       5,
       {"NodeSoundHelp -386 228", "NodeReflectorHelp 0 228", "NodeMufflerHelp 386 228", "CanMoveHelp -192 -228",
        "UseTimeHelp 192 -228"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    HelpOverlay help;
    help.StageHas(c.kinds);
    HelpPanel* panel = help.Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->helpNum, c.helpNum);
    // The page takes 1 s to slide in, the third card starts 0.4 s after the first, and a card
    // needs 1.2 s to rise: 2.6 s in all.
    help.game.run.AdvanceSeconds(1 + 0.4 + 1.2);
    EXPECT_EQ(HelpOverlay::Cards(panel->_page1),
              (std::vector<std::string>{"TouchHelp -472 0", "HelpListen 0 0", "HelpRipple 472 0"}));
    EXPECT_FALSE(panel->isMoving) << "page 1 arms its buttons after its third card";
    // Pressing is allowed only now that isMoving is false. An earlier press would be ignored and
    // page 2 would never come.
    panel->NextPage();
    // Cards start 0.2 s apart, so only the ones after the first add time: five cards need 1 + 0.8
    // + 1.2 = 3 s, a single card 2.2 s.
    help.game.run.AdvanceSeconds(1 + 0.2 * (c.helpNum - 1) + 1.2);
    EXPECT_EQ(HelpOverlay::Cards(panel->_page2), c.cards);
    EXPECT_FALSE(panel->isMoving);
    if (c.helpNum == 4) help.game.Screenshot("help_page2_four_kinds_en");
  }
}

TEST(HelpPanelTest, PagesSlideOnePressAtATimeAndThirdPageNextCloses) {
  HelpOverlay help;
  HelpPanel* panel = help.Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(help.HudTakesInput()) << "the HUD takes no input while the help is open";
  help.game.run.AdvanceSeconds(0.5);
  panel->NextPage();
  EXPECT_EQ(panel->pageFloat, 1) << "no slide before page 1 is shown";
  // Completes the 2.6 s that page 1 needs, counted from the opening, so that the next press is
  // accepted.
  help.game.run.AdvanceSeconds(0.5 + 0.4 + 1.2);

  panel->NextPage();
  help.game.run.AdvanceSeconds(0.5);
  panel->NextPage();
  EXPECT_EQ(panel->pageFloat, 2) << "a press during the slide does nothing";
  EXPECT_TRUE(panel->lastBtn->activeSelf());
  // Now 1.1 s after the accepted press: the slide ended at 1 s and the card has been rising for
  // 0.1 s.
  help.game.run.AdvanceSeconds(0.6);
  EXPECT_TRUE(panel->isMoving) << "the single card has just started rising";
  // At 1.3 s the buttons already respond although the card is still rising, so a page with one
  // card does not wait for the full rise.
  help.game.run.AdvanceSeconds(0.2);
  EXPECT_FALSE(panel->isMoving) << "0.2 s after the card starts rising the buttons respond";

  panel->LastPage();
  help.game.run.AdvanceSeconds(1.1);
  EXPECT_EQ(panel->pageFloat, 1);
  EXPECT_FALSE(panel->lastBtn->activeSelf());
  EXPECT_EQ(panel->_page1->GetComponent<eng::UiRect>()->anchoredPosition.x, 0);
  panel->NextPage();
  // Page 2 already has its card. Building it again on return would make the count 2.
  help.game.run.AdvanceSeconds(2.1);
  EXPECT_EQ(HelpOverlay::Cards(panel->_page2).size(), 1u) << "page 2 slides back in, built once";
  EXPECT_FALSE(panel->isMoving);

  panel->NextPage();
  // Page 3 has four cards, so the last one starts 3 * 0.2 = 0.6 s after the first.
  help.game.run.AdvanceSeconds(1 + 0.6 + 1.2);
  EXPECT_EQ(HelpOverlay::Cards(panel->_page3),
            (std::vector<std::string>{"HelpOrder -386 228", "HelpRhythm 386 228", "HelpListenAgain -386 -228",
                                      "HelpRetry 386 -228"}));
  EXPECT_FALSE(panel->isMoving) << "page 3 arms its buttons after its fourth card";
  // Three cards from page 1, one from page 2 and four from page 3. Going back and forth must not
  // have added any.
  EXPECT_EQ(panel->allHelp.size(), 8u);

  panel->NextPage();
  // The HUD gets its input back at the press itself, while the overlay needs up to 1.9 s more to
  // disappear.
  EXPECT_TRUE(help.HudTakesInput());
  help.game.run.AdvanceSeconds(1.9);
  EXPECT_FALSE(help.game.world().ExistsTag("PanelHelp"));

  HelpPanel* again = help.Open();
  ASSERT_NE(again, nullptr) << "the help opens again";
  help.game.run.AdvanceSeconds(2.6);
  EXPECT_EQ(HelpOverlay::Cards(again->_page1).size(), 3u) << "page 1 built anew from the templates";
}

TEST(HelpPanelTest, TheCloseButtonTakesPressesOnlyOnceThePageIsShown) {
  HelpOverlay help;
  HelpPanel* panel = help.Open();
  ASSERT_NE(panel, nullptr);
  help.game.run.AdvanceSeconds(0.5);
  // The result of this click is not asserted, because only the lack of an effect matters.
  help.game.Click("PanelHelp/ButtonBack");
  help.game.run.AdvanceSeconds(0.1);
  EXPECT_TRUE(help.game.world().ExistsTag("PanelHelp")) << "a press before the cards have risen is not taken";
  help.game.run.AdvanceSeconds(2.5);
  // This click comes 2.6 s after the early one, longer than the 1.9 s allowed for closing. That it
  // still finds its button shows that the early press closed nothing.
  ASSERT_TRUE(help.game.Click("PanelHelp/ButtonBack"));
  help.game.run.AdvanceSeconds(1.9);
  EXPECT_FALSE(help.game.world().ExistsTag("PanelHelp"));
  EXPECT_TRUE(help.HudTakesInput());
}

TEST(HelpPanelTest, TheOptionsOpenTheHelpForHowToPlayAndTheWorksForCredits) {
  ScreensGame game({eng::PlatformId::Android, 2});
  game.Start();
  // The game's stage and the interface's stage are set separately, and the main menu needs both.
  game.manager().SetGameStage(GameStage::MAINMENU);
  game.ui().SetStage(ManagerUI::UIStage::MAINMENU);
  game.run.AdvanceSeconds(1);
  ASSERT_TRUE(game.Click("PanelMainMenu/Panel/ButtonOption"));
  ASSERT_TRUE(game.run.StepUntil([&] { return game.UiAt("PanelOption") != nullptr; }, 2));
  game.run.AdvanceSeconds(1.5);
  ASSERT_TRUE(game.Click("PanelOption/ButtonPlayHelp"));
  // The second press follows with no frame in between, so the guard against a second overlay must
  // work at once, not from the next frame on.
  ASSERT_TRUE(game.Click("PanelOption/ButtonPlayHelp"));
  game.run.StepFrames(1);
  ASSERT_EQ(game.world().FindAllWithTag("PanelHelp").size(), 1u) << "opens once";
  HelpPanel* help = game.world().FindWithTag("PanelHelp")->GetComponent<HelpPanel>();
  EXPECT_EQ(help->helpNum, 1) << "outside a stage page 2 shows the sound node";
  game.run.AdvanceSeconds(2.6);
  game.Screenshot("help_from_options_zh_hant");
  ASSERT_TRUE(game.Click("PanelHelp/ButtonBack"));
  game.run.AdvanceSeconds(1.9);
  EXPECT_FALSE(game.world().ExistsTag("PanelHelp"));
  // The options panel stayed open beneath the help, so its other button can be pressed without
  // opening it again.
  ASSERT_TRUE(game.Click("PanelOption/ButtonCerdit"));
  game.run.StepFrames(1);
  EXPECT_TRUE(game.world().ExistsTag("PanelWork"));
}

class HelpLanguages : public ::testing::TestWithParam<int> {};

TEST_P(HelpLanguages, TheCardsSpeakThePlayersLanguage) {
  // Entries follow the language numbers 1 to 4, and the picture names below must keep the same
  // order.
  static const char* const kTapCaption[] = {"点击屏幕，放出一道波纹", "點擊螢幕，放出一道波紋",
                                            "Tap the screen to release a ripple.", "画面をタップして波を放つ。"};
  static const char* const kShot[] = {"zh_hans", "zh_hant", "en", "ja"};
  HelpOverlay help(GetParam());
  HelpPanel* panel = help.Open();
  ASSERT_NE(panel, nullptr);
  // Longer than the 2.6 s page 1 needs, so all its cards are in place for the picture.
  help.game.run.AdvanceSeconds(3.5);
  eng::GameObject* touch = panel->_page1->Find("TouchHelp/Caption");
  ASSERT_NE(touch, nullptr);
  EXPECT_EQ(touch->GetComponent<eng::UiText>()->text, kTapCaption[GetParam() - 1]);
  help.game.Screenshot(std::string("help_page1_") + kShot[GetParam() - 1]);
}

// Values must stay within 1 to 4, because the test subtracts one and indexes its four-entry tables
// without a check.
INSTANTIATE_TEST_SUITE_P(Languages, HelpLanguages, ::testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace game
