// The creator board in each language: every side panel shown, nodes and an answer point on the
// board and a caption on the bar; every shown text has its glyphs and fits its box. Pictures are
// written under the build folder's screenshots.
#include <algorithm>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "creator/board_checks.h"
#include "creator/creator_text.h"
#include "creator/panel_creator.h"
#include "creator/panel_more.h"
#include "creator/pasted_text.h"
#include "platform/object.h"
#include "platform/text/text_engine.h"
#include "platform/ui/ui_text.h"
#include "platform/world.h"
#include "support/creator_game.h"
#include "ui/load_csv_data.h"
#include "ui/manager_ui.h"

namespace game {
namespace {

using creator_test::CreatorGame;

// Lists the missing characters as hexadecimal codes, so that a failure can be read even where the
// characters themselves cannot be shown: U+4E2D comes out as " U+4e2d". Nothing missing gives an
// empty string, which is what the tests compare with. The cast makes the stream take each
// character as a number.
std::string Codes(const std::u32string& missing) {
  std::ostringstream out;
  for (char32_t c : missing) out << " U+" << std::hex << static_cast<unsigned>(c);
  return out.str();
}

// The parameter is a language code from 1 to 4, handed to the game's constructor so that the
// language is set before the test calls Start.
class CreatorLook : public ::testing::TestWithParam<int> {
 protected:
  CreatorLook() : game(eng::PlatformId::Other, GetParam()) {}
  CreatorGame game;
};

TEST_P(CreatorLook, EveryPanelShowsItsTextsWholeInTheLanguage) {
  game.Start();
  game.OpenCreator();
  PanelCreator& board = game.board();
  board.NodeCreate();
  // Each creation puts its new node into thisNode, so a node has to be moved before the next one
  // is created; otherwise the nodes would pile up in one place.
  board.thisNode->SetPosition({-3, 1, -1});
  board.ChangeToNo2();
  board.ReflectorCreate();
  board.thisNode->SetPosition({4, -2, -1});
  board.MufflerCreate();
  board.thisNode->SetPosition({6, 3, -1});
  board.NodeCreate();
  board.thisNode->SetPosition({1, 4, -1});
  board.WavePointCreat();
  board.OpenTrainingWheel();
  board.ShowOrHideNodeBase();
  board.ShowOrHideAudioInfo();
  board.ShowOrHideOtherInfo();
  board.ShowOrHideSceneInfo();
  // Fills the output field with the draft of the board built above, so that its heading is among
  // the measured texts.
  board.saveLocal();
  board.ShowCaptions(CaptionOf(BoardCheck::SharedPosition));
  // Gives the panels time to open before anything is measured or pictured.
  game.run.AdvanceSeconds(1.5);
  for (eng::UiText* label : board.object().GetComponentsInChildren<eng::UiText>(false)) {
    if (label->text.empty() || !label->enabled) continue;
    // The level text itself is data that grows with the board, not a caption with a box it must
    // fit, so it is left out. The parent is looked at only for labels named "Text".
    if (label->object().name() == "Text" && label->object().parent()->name() == "JsonOutput") continue;
    const auto fit = label->Fit();
    // A label that gives no measurement ends the test, since fit could not be read. One that
    // merely does not fit is noted and the loop goes on, so one run reports all the texts that are
    // too large.
    ASSERT_TRUE(fit.has_value()) << label->object().name();
    EXPECT_TRUE(fit->fits) << "\"" << label->text << "\" needs " << fit->needed.x << "x" << fit->needed.y << " in "
                           << fit->available.x << "x" << fit->available.y;
    EXPECT_EQ(Codes(eng::Texts().MissingGlyphs(label->text, label->language)), "") << label->text;
  }
  game.Screenshot("creator_" + std::to_string(GetParam()));
  // From here on the board is only pictured with the align and circle panels; no text is measured
  // after this point.
  board.ShowOrHideSceneInfo();
  board.ShowOrHideAlignInfo();
  board.ShowGroupBase();
  game.run.AdvanceSeconds(2.5);
  game.Screenshot("creator_circle_" + std::to_string(GetParam()));
}

TEST_P(CreatorLook, TheCreatorMenuAndItsNicknameDialogShowTheirTextsWhole) {
  game.Start();
  ManagerUI::Instance()->SetStage(ManagerUI::UIStage::CREATORMENU);
  // The menu's instance is asked for only after the stage change has had time to take effect.
  game.run.AdvanceSeconds(0.6);
  PanelMore* menu = PanelMore::Instance();
  ASSERT_NE(menu, nullptr);
  menu->OpenParser();
  menu->ChangeNickName();
  menu->CheckNickName("refused");
  game.run.AdvanceSeconds(1.1);
  for (eng::UiText* label : menu->object().GetComponentsInChildren<eng::UiText>(false)) {
    if (label->text.empty() || !label->enabled) continue;
    const auto fit = label->Fit();
    ASSERT_TRUE(fit.has_value()) << label->object().name();
    EXPECT_TRUE(fit->fits) << "\"" << label->text << "\" needs " << fit->needed.x << "x" << fit->needed.y << " in "
                           << fit->available.x << "x" << fit->available.y;
    EXPECT_EQ(Codes(eng::Texts().MissingGlyphs(label->text, label->language)), "") << label->text;
  }
  game.Screenshot("creator_menu_" + std::to_string(GetParam()));
}

// Every caption the board can show has a row in the text table with a text in each language.
TEST(CreatorCaptions, EachHasARowInTheTextTableInFourLanguages) {
  std::ifstream in(creator_test::ShippedData() / "test.csv", std::ios::binary);
  std::ostringstream table;
  table << in.rdbuf();
  const auto rows = LoadCSVData::readcsv(table.str());
  // The captions of the checks and paste problems come from CaptionOf, so a changed wording is
  // followed by itself. A new enum value or a new literal caption must be added here by hand, or
  // it goes untested.
  const std::string_view captions[] = {
      CaptionOf(BoardCheck::NoAnswerPoint), CaptionOf(BoardCheck::NoSoundNode), CaptionOf(BoardCheck::EndlessReflection),
      CaptionOf(BoardCheck::SharedPosition), CaptionOf(BoardCheck::OnTheAnswerPoint), CaptionOf(PasteProblem::TooLong),
      CaptionOf(PasteProblem::NotALevelText), CaptionOf(PasteProblem::WrongData), "请在关卡属性输入关卡名字",
      "请按播放按钮进行测试", "输出关卡：", "本地保存：", "正常", "中等", "疯狂", "子点", "取消"};
  for (std::string_view caption : captions) {
    // The first column is the key. Empty rows are skipped before front() is read, and of two rows
    // with the same key only the first is examined.
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const CsvRow& r) { return !r.empty() && r.front() == caption; });
    // This has to stop the test: going on would dereference the end of the table. The size check
    // below protects the column reads in the same way.
    ASSERT_NE(row, rows.end()) << caption;
    ASSERT_EQ(row->size(), 5u) << caption;
    // Column 0 holds the key, so a language code is also the index of its column, and five columns
    // make four languages.
    for (std::size_t code = 1; code <= 4; ++code) EXPECT_FALSE((*row)[code].empty()) << caption << " in " << code;
  }
}

// These are the same four codes that index the columns of the text table.
INSTANTIATE_TEST_SUITE_P(Languages, CreatorLook, ::testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace game
