// Every text the screens show, in each language: drawn with glyphs of its language's face and
// inside its box, at the small and the large screens the game is made for.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/object.h"
#include "platform/text/text_engine.h"
#include "platform/ui/ui_text.h"
#include "platform/world.h"
#include "support/screens_game.h"
#include "ui/language_change.h"
#include "ui/language_follower.h"
#include "ui/load_csv_data.h"
#include "ui/text_font.h"

namespace game {
namespace {

using ui_test::ScreensGame;

// Lists code points as lower-case hex without padding, so U+4E2D gives " U+4e2d". Nothing missing
// gives an empty text, so comparing with "" makes a failure print the missing characters.
std::string Codes(const std::u32string& missing) {
  std::ostringstream out;
  for (char32_t c : missing) out << " U+" << std::hex << static_cast<unsigned>(c);
  return out.str();
}

TEST(TextGlyphs, EveryTableTextHasItsGlyphsInItsLanguagesFace) {
  // Binary mode keeps the bytes as stored, with no line-end conversion before the CSV reader sees
  // them.
  std::ifstream in(ui_test::ShippedData() / "test.csv", std::ios::binary);
  std::ostringstream table;
  table << in.rdbuf();
  const auto rows = LoadCSVData::readcsv(table.str());
  // Without this an empty table would pass, since the loop would have nothing to check.
  ASSERT_GT(rows.size(), 1u);
  for (const CsvRow& row : rows) {
    // Column 0 is not a language; columns 1 to 4 belong to language codes 1 to 4. The size check
    // keeps the index below in range.
    ASSERT_EQ(row.size(), 5u) << row.front();
    for (int code = 1; code <= 4; ++code) {
      const std::string& text = row[static_cast<std::size_t>(code)];
      EXPECT_EQ(Codes(eng::Texts().MissingGlyphs(text, code)), "") << text;
    }
  }
  // These rows hold texts alone, so code 1 is at index 0 and code 4 at index 3, unlike the CSV
  // columns.
  for (const RuntimeText& row : RuntimeTexts())
    for (int code = 1; code <= 4; ++code) {
      const std::string_view text = row.texts[static_cast<std::size_t>(code - 1)];
      EXPECT_EQ(Codes(eng::Texts().MissingGlyphs(text, code)), "") << text;
    }
  for (const CaptionText& row : FontCaptions())
    for (int code = 1; code <= 4; ++code) {
      const std::string_view text = row.texts[static_cast<std::size_t>(code - 1)];
      // An empty entry means that the caption itself is shown, so the caption's glyphs are checked
      // instead.
      EXPECT_EQ(Codes(eng::Texts().MissingGlyphs(text.empty() ? row.caption : text, code)), "") << text;
    }
}

struct Screen {
  int language;
  int width, height;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Screen's namespace.
// Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Screen& s, std::ostream* out) { *out << "language " << s.language << " at " << s.width << "x" << s.height; }

class TextFitTest : public ::testing::TestWithParam<Screen> {
 protected:
  // The braces fill ScreensGame::Options in order: platform, language, width, height. The language
  // is stored before the start scene loads, so its texts come up translated.
  TextFitTest() : game({eng::PlatformId::Android, GetParam().language, GetParam().width, GetParam().height}) {
    game.Start();
  }
  // Every text with something to show below "Canvas" fits its box and has its glyphs.
  void ExpectShownTextsFit(const std::string& where) {
    for (eng::UiText* label : game.world().FindByName("Canvas")->GetComponentsInChildren<eng::UiText>(true)) {
      if (label->text.empty()) continue;
      const auto fit = label->Fit();
      // A failed ASSERT returns from this helper only; the calling test goes on to its next step.
      ASSERT_TRUE(fit.has_value()) << where << ": " << label->object().name();
      EXPECT_TRUE(fit->fits) << where << ": \"" << label->text << "\" needs " << fit->needed.x << "x" << fit->needed.y
                             << " in " << fit->available.x << "x" << fit->available.y;
      // Uses the label's own language rather than the parameter, since that is the face it is
      // drawn with.
      EXPECT_EQ(Codes(eng::Texts().MissingGlyphs(label->text, label->language)), "") << where << ": " << label->text;
    }
  }

  ScreensGame game;
};

TEST_P(TextFitTest, EveryPanelOfAStage) {
  eng::GameObject* canvas = game.world().FindByName("Canvas");
  for (const char* panel : {"PanelGames", "PanelGameStop", "PanelStop", "PanelLanguages", "PanelWin"})
    ASSERT_NE(game.world().Instantiate(panel, canvas), nullptr) << panel;
  // The new panels get two frames to run their components before their texts are measured.
  game.run.StepFrames(2);
  ExpectShownTextsFit("panels");
  // The back-key tip with the text it shows.
  game.PressBackKey();
  // The tip is measured separately after the key press, because the pass above ran before it was
  // shown.
  eng::GameObject* tip = game.world().FindWithTag("Quit");
  auto* tipText = tip->Find("Text")->GetComponent<eng::UiText>();
  const auto fit = tipText->Fit();
  ASSERT_TRUE(fit.has_value());
  EXPECT_TRUE(fit->fits) << tipText->text << " needs " << fit->needed.x << " in " << fit->available.x;
}

// One game visits the stages in turn; the stage name passed as the place tells which one a failure
// belongs to.
TEST_P(TextFitTest, EveryLevelTextOfTheShippedStages) {
  for (const char* stage : {"Level01Water", "Level02Water", "Level02bWater", "Level02cWater", "Level02dWater",
                            "Level03Forest", "Level05Star", "Level07Snow"}) {
    game.Enter(stage);
    game.run.StepFrames(2);
    ExpectShownTextsFit(stage);
  }
}

// Each language runs at 1280x720 and at one larger size: 1 and 3 at 1920x1080, 2 and 4 at
// 3840x2160.
INSTANTIATE_TEST_SUITE_P(Screens, TextFitTest,
                         ::testing::Values(Screen{1, 1280, 720}, Screen{2, 1280, 720}, Screen{3, 1280, 720},
                                           Screen{4, 1280, 720}, Screen{1, 1920, 1080}, Screen{3, 1920, 1080},
                                           Screen{2, 3840, 2160}, Screen{4, 3840, 2160}));

}  // namespace
}  // namespace game
