// Both readers of the text table: the iPhone's (every comma splits, the first row is a header)
// and the other platforms' (quotes, escapes, comments, shared parse).
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "core/manager_game.h"
#include "platform/headless/headless_runtime.h"
#include "platform/object.h"
#include "platform/services.h"
#include "platform/ui/ui_text.h"
#include "platform/world.h"
#include "support/screens_game.h"
#include "ui/csv.h"
#include "ui/file_controller.h"
#include "ui/load_csv_dara_debug.h"
#include "ui/load_csv_data.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Rows = std::vector<CsvRow>;

// The raw string holds a backslash and a t, not a tab. One reader turns the pair into a tab and
// keeps the quoted comma, giving three fields. The other leaves quotes and backslashes alone and
// cuts at all three commas, giving four.
TEST(CsvSplit, QuotesAndEscapesOnlyMatterOffTheIphone) {
  const std::string line = R"(a,"b,c",d\tx)";
  EXPECT_EQ(LoadCSVData::split(line), (CsvRow{"a", "b,c", "d\tx"}));
  EXPECT_EQ(SplitEveryComma(line), (Rows{{"a", "\"b", "c\"", R"(d\tx)"}}));
}

TEST(CsvSplit, FieldsFollowTheEscapeAndQuoteRules) {
  struct Case {
    const char* line;
    CsvRow fields;
  };
  // An escaped n becomes a line break and an escaped r vanishes. An unknown escape, or a backslash
  // at the end, stays as written. A doubled quote inside quotes gives one quote, while a lone
  // quote is dropped even if nothing closes it. A trailing comma adds an empty field, and an empty
  // line is one empty field, not none.
  const Case cases[] = {
      {R"(a\nb)", {"a\nb"}},
      {R"(a\rb)", {"ab"}},
      {R"(a\qb)", {R"(a\qb)"}},
      {R"(a\)", {R"(a\)"}},
      {R"("say ""hi""",x)", {R"(say "hi")", "x"}},
      {R"(lone"quote)", {"lonequote"}},
      {"a,", {"a", ""}},
      {"", {""}},
      {R"("a\tb,c")", {"a\tb,c"}},
  };
  for (const Case& c : cases) EXPECT_EQ(LoadCSVData::split(c.line), c.fields) << c.line;
}

TEST(CsvTable, ByteOrderMarkAndCrLfLeaveNoTraceOnEitherReader) {
  // The third hex escape ends at the k because k is not a hex digit. A key starting with a letter
  // from a to f would be swallowed by the escape, so the literal would have to be split.
  const std::string text = "\xEF\xBB\xBFkey,one\r\nnext,two\r\n";
  EXPECT_EQ(LoadCSVData::readcsv(text), (Rows{{"key", "one"}, {"next", "two"}}));
  EXPECT_EQ(SplitEveryComma(text), (Rows{{"key", "one"}, {"next", "two"}}));
  // A carriage return alone also ends a row here, and text without a final line break still yields
  // its last row.
  EXPECT_EQ(SplitEveryComma("a\rb\nc"), (Rows{{"a"}, {"b"}, {"c"}}));
}

TEST(CsvTable, CommentsAndEmptyLinesAreRowsOnlyOnTheIphone) {
  const std::string text = "k,v\n#note,x\n\nk2,v2\n";
  EXPECT_EQ(LoadCSVData::readcsv(text), (Rows{{"k", "v"}, {"k2", "v2"}}));
  // The blank line becomes a row with one empty field, so it counts towards the row total and
  // shifts the index of the rows after it.
  EXPECT_EQ(SplitEveryComma(text), (Rows{{"k", "v"}, {"#note", "x"}, {""}, {"k2", "v2"}}));
}

TEST(CsvTable, DuplicatesShortRowsAndTheHeaderRowByReader) {
  const std::string text = "A,header,1,2,3\nA,first,1,2,3\nA,second,1,2,3\nshort,only\n";
  const CaptionDictionary dictionary = LoadCSVData::getDirectory(LoadCSVData::readcsv(text));
  const Rows iphone = SplitEveryComma(text);
  // The dictionary lookup takes the language from the preferences, so services must be installed
  // before it is called. The iPhone lookup gets the language as an argument.
  eng::InstallServices(eng::MakeHeadlessServices());
  eng::Prefs().SetInt("Languages", 1);
  EXPECT_EQ(LoadCSVData::DebugOutputGrid("A", dictionary), "second") << "the last row wins";
  // Row 0 also has the key A but is skipped as the header, so row 1 answers with its column 1.
  // With a count of 1 in the next check, only the header is in range and nothing is found.
  EXPECT_EQ(IphoneCaption(iphone, 4, "A", 1), "first") << "the first row never matches; then the first wins";
  EXPECT_EQ(IphoneCaption(iphone, 1, "A", 1), std::nullopt);
  eng::Prefs().SetInt("Languages", 3);
  // Language 3 asks for column 3, and this row has just columns 0 and 1. A short row gives no
  // value instead of reading past its end.
  EXPECT_EQ(LoadCSVData::DebugOutputGrid("short", dictionary), std::nullopt);
  EXPECT_EQ(IphoneCaption(iphone, 4, "short", 3), std::nullopt);
  EXPECT_EQ(LoadCSVData::DebugOutputGrid("missing", dictionary), std::nullopt);
  eng::Prefs().DeleteKey("Languages");
  // Without a stored language the lookup uses column 0, which holds the key.
  EXPECT_EQ(LoadCSVData::DebugOutputGrid("short", dictionary), "short") << "no language: the caption itself";
  EXPECT_EQ(IphoneCaption(iphone, 0, "short", 1), std::nullopt) << "before the start-up's count";
  EXPECT_EQ(LoadCSVData::getDirectory({{""}, {"", "x"}}).size(), 0u) << "rows without a first field";
}

// A caption component's table in a data folder of its own.
class CaptionTable : public ::testing::Test {
 protected:
  // The process id keeps test processes that run side by side out of each other's folder. Tests in
  // one process use the same path in turn, which works because the destructor removes it.
  CaptionTable() : folder(fs::temp_directory_path() / ("rs_ui_csv_" + std::to_string(::getpid()))) {
    fs::create_directories(folder);
    eng::InstallServices(std::make_unique<eng::Services>(eng::Services{
        eng::Folders(folder / "user", folder / "cache", folder), eng::Settings::FromJsonText("{}"),
        eng::Preferences::OpenInMemory(), eng::PlatformId::Android, eng::SystemLanguage::English}));
  }
  ~CaptionTable() override { fs::remove_all(folder); }

  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before a loader opens the file. Binary mode keeps the line breaks as given.
  void WriteTable(const std::string& text) { std::ofstream(folder / "test.csv", std::ios::binary) << text; }
  // The label's text doubles as the lookup key, so it is set before the first frame, when the
  // caption is translated.
  eng::UiText* Label(const std::string& text) {
    eng::GameObject* object = run.world().CreateObject("Label");
    auto* label = object->AddComponent<eng::UiText>();
    label->text = text;
    object->AddComponent<LoadCSVDara_debug>();
    return label;
  }
  // The callback writes to a local variable, so it has to run before the load call returns.
  // Otherwise the result would be null and the capture would dangle.
  std::shared_ptr<const CaptionDictionary> Table() {
    std::shared_ptr<const CaptionDictionary> table;
    auto* loader = run.world().CreateObject("Loader")->AddComponent<LoadCSVData>();
    loader->LoadCSV_toDirectory("test", [&table](std::shared_ptr<const CaptionDictionary> t) { table = std::move(t); });
    return table;
  }

  fs::path folder;
  eng::HeadlessRuntime run;
};

TEST_F(CaptionTable, CaptionsTranslateAtTheirFirstFrameAndKeepTextsWithoutARow) {
  WriteTable("caption,简体中文,繁體中文,English,日本語\n暂停,暂停,暫停,Paused,一時停止\n");
  eng::Prefs().SetInt("Languages", 3);
  eng::UiText* paused = Label("暂停");
  eng::UiText* other = Label("无此行");
  run.StepFrames(1);
  EXPECT_EQ(paused->text, "Paused");
  EXPECT_EQ(other->text, "无此行");
}

TEST_F(CaptionTable, OneParseServesEveryCaptionUntilTheFileChanges) {
  WriteTable("k,a,b,c,d\n");
  // Comparing shared pointers compares addresses. Holding on to this table keeps its address from
  // being reused, so a different pointer later proves a new parse.
  const auto first = Table();
  EXPECT_EQ(first, Table()) << "the second caption shares the first one's table";
  WriteTable("k,a,b,c,d,and more\n");
  const auto changed = Table();
  ASSERT_NE(changed, first);
  EXPECT_EQ(changed->at("k").size(), 6u);
}

TEST_F(CaptionTable, AMissingTableLeavesEveryCaptionAsAuthored) {
  eng::Prefs().SetInt("Languages", 3);
  eng::UiText* paused = Label("暂停");
  // No table was written for this case, so the frame runs the lookup against a folder without the
  // file.
  run.StepFrames(1);
  EXPECT_EQ(paused->text, "暂停");
}

TEST(IphoneTable, TheStartUpLoadsItOnceAndIphoneCaptionsReadIt) {
  ui_test::ScreensGame game({eng::PlatformId::IPhone, 4});
  game.Start();
  // More than one row means that something besides the header was loaded.
  EXPECT_GT(game.manager().CSVCount, 1);
  eng::GameObject* object = game.world().CreateObject("Label");
  auto* label = object->AddComponent<eng::UiText>();
  label->text = "暂停";
  object->AddComponent<FileController>();
  object->AddComponent<LoadCSVDara_debug>();
  game.run.StepFrames(1);
  EXPECT_EQ(label->text, "一時停止");
  EXPECT_EQ(label->language, 4);
}

TEST(IphoneTable, AMissingFileLeavesNoRows) {
  // The reader is a single shared instance that may still hold rows from an earlier test. A failed
  // load must therefore empty it, not merely add nothing.
  CSV::GetInstance().LoadFile(fs::temp_directory_path().string(), "no-such-table.csv");
  EXPECT_EQ(CSV::GetInstance().GetCount(), 0);
  CSV::GetInstance().LoadFile(ui_test::ShippedData().string(), "../data/test.csv");
  EXPECT_EQ(CSV::GetInstance().GetCount(), 0) << "only a plain file name is opened";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(IphoneTable, EnglishCaptionsTakeTheSizeTheirLabelSets) {
  ui_test::ScreensGame game({eng::PlatformId::IPhone, 3});
  game.Overlay("templates/TestCaptions.json", R"({"name": "TestCaptions", "children": [
    {"name": "Default", "components": [{"type": "UiText", "text": "暂停", "size": 30}, {"type": "FileController"}]},
    {"name": "Set", "components": [{"type": "UiText", "text": "暂停", "size": 30}, {"type": "FileController", "englishSize": 60}]}]})");
  game.Start();
  eng::GameObject* captions = game.world().Instantiate("TestCaptions");
  ASSERT_NE(captions, nullptr);
  game.run.StepFrames(1);
  // Both labels are authored at size 30. In English the first is shown at 85, the default, and the
  // second at the 60 its own component sets.
  const std::pair<const char*, float> cases[] = {{"Default", 85}, {"Set", 60}};
  for (const auto& [name, shown] : cases) {
    auto* label = captions->Find(name)->GetComponent<eng::UiText>();
    EXPECT_EQ(label->text, "Paused") << name;
    EXPECT_EQ(label->size, shown) << name;
  }
}

}  // namespace
}  // namespace game
