/*
 * Checks the key-value store for its defaults, typed reads, deletion, refusal of bad text and
 * behaviour on disk. The PreferencesBehaviour tests run twice, once on a file and once in memory,
 * through MakeStore. The PreferencesFile tests cover what only a file can show: reopening, journal
 * mode, a store that cannot open and unusual paths. ErrorCapture counts the logged lines wherever
 * silence or a single report is part of the rule.
 */
#include "platform/storage/preferences.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>

#include "support/log_capture.h"
#include "storage/temp_folder.h"

namespace eng {
namespace {

using test::ErrorCapture;
using test::TempFolder;

// Every store behaviour holds for the file store and the headless in-memory one alike.
class PreferencesBehaviour : public ::testing::TestWithParam<bool> {
 protected:
  // The folder belongs to the fixture, so it outlives the store that the test body holds.
  Preferences MakeStore() { return GetParam() ? Preferences::Open(folder_.path() / "prefs.db") : Preferences::OpenInMemory(); }
  TempFolder folder_;
};

TEST_P(PreferencesBehaviour, AbsentKeysReadAsDefaults) {
  Preferences prefs = MakeStore();
  ASSERT_TRUE(prefs.IsOpen());
  EXPECT_EQ(prefs.GetInt("AllOpenScene"), 0);
  EXPECT_EQ(prefs.GetString("VisitorData"), "");
  EXPECT_FALSE(prefs.HasKey("uuid"));
  EXPECT_EQ(prefs.GetInt("RandNum", 3), 3);
  EXPECT_EQ(prefs.GetString("Languages", "en"), "en");
}

TEST_P(PreferencesBehaviour, ValuesRoundTripAndASetReplacesTheOtherType) {
  struct Case {
    std::string key;
    std::function<void(Preferences&)> write;
    // The two expected reads use no fallback, so the type that was not stored shows as 0 or an
    // empty string.
    int32_t asInt;
    std::string asString;
  };
  // The rows include both ends of the 32-bit range, keys outside ASCII, and quotes and SQL text
  // that must be stored as plain data. "digits" shows that the text "42" is not converted to a
  // number, and the last two rows show that the later write decides the type.
  const Case cases[] = {
      {"WinStar", [](Preferences& p) { p.SetInt("WinStar", 3); }, 3, ""},
      {"low", [](Preferences& p) { p.SetInt("low", std::numeric_limits<int32_t>::min()); },
       std::numeric_limits<int32_t>::min(), ""},
      {"high", [](Preferences& p) { p.SetInt("high", std::numeric_limits<int32_t>::max()); },
       std::numeric_limits<int32_t>::max(), ""},
      {"h001isWin", [](Preferences& p) { p.SetString("h001isWin", "true"); }, 0, "true"},
      {"digits", [](Preferences& p) { p.SetString("digits", "42"); }, 0, "42"},
      {"empty", [](Preferences& p) { p.SetString("empty", std::string_view()); }, 0, ""},
      {"关卡一isWin", [](Preferences& p) { p.SetString("关卡一isWin", "真的"); }, 0, "真的"},
      {"ステージ", [](Preferences& p) { p.SetInt("ステージ", -7); }, -7, ""},
      {"'; DROP TABLE prefs; --", [](Preferences& p) { p.SetString("'; DROP TABLE prefs; --", "x\"); --"); }, 0,
       "x\"); --"},
      {"flip", [](Preferences& p) { p.SetString("flip", "text"); p.SetInt("flip", 9); }, 9, ""},
      {"flop", [](Preferences& p) { p.SetInt("flop", 9); p.SetString("flop", "text"); }, 0, "text"},
  };
  Preferences prefs = MakeStore();
  // All writes come before any read, so a key that disturbed another one would be noticed.
  for (const Case& c : cases) c.write(prefs);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_TRUE(prefs.HasKey(c.key));
    EXPECT_EQ(prefs.GetInt(c.key), c.asInt);
    EXPECT_EQ(prefs.GetString(c.key), c.asString);
  }
  EXPECT_EQ(prefs.GetInt("h001isWin", 5), 5) << "text asked as an integer gives the fallback";
  EXPECT_EQ(prefs.GetString("WinStar", "none"), "none") << "an integer asked as text gives the fallback";
}

TEST_P(PreferencesBehaviour, DeleteOneAndDeleteAll) {
  Preferences prefs = MakeStore();
  prefs.SetInt("a", 1);
  prefs.SetString("b", "two");
  prefs.SetInt("c", 3);
  prefs.DeleteKey("b");
  // Deleting a key that was never set must leave the others as they are.
  prefs.DeleteKey("never-set");
  EXPECT_TRUE(prefs.HasKey("a"));
  EXPECT_FALSE(prefs.HasKey("b"));
  EXPECT_EQ(prefs.GetString("b"), "");
  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("a"));
  EXPECT_FALSE(prefs.HasKey("c"));
  prefs.SetInt("a", 4);
  EXPECT_EQ(prefs.GetInt("a"), 4) << "the store keeps working after delete all";
}

TEST_P(PreferencesBehaviour, BytesThatAreNotUtf8AreRefusedWithOneLine) {
  Preferences prefs = MakeStore();
  prefs.SetString("name", "before");
  // The byte C3 opens a two-byte UTF-8 sequence, but "(" cannot continue it.
  const std::string broken = "bad\xC3(";
  ErrorCapture errors;
  prefs.SetInt(broken, 1);
  EXPECT_EQ(errors.lines.size(), 1u);
  // Here the key is good and the value is bad: the write is refused whole, and the earlier value
  // stays.
  prefs.SetString("name", "\xFF\xFE");
  EXPECT_EQ(errors.lines.size(), 2u);
  EXPECT_EQ(prefs.GetString("name"), "before");
  EXPECT_FALSE(prefs.HasKey(broken));
}

INSTANTIATE_TEST_SUITE_P(Stores, PreferencesBehaviour, ::testing::Values(true, false),
                         [](const auto& store) { return store.param ? "File" : "InMemory"; });

// Asks through a separate read-only connection, apart from the store under test. Any failure gives
// an empty string, which cannot match "wal".
std::string JournalMode(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  std::string mode;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      // The text belongs to the statement, so it is copied before the statement is finalized.
      mode = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    // The statement has to go first, as sqlite3_close refuses a connection with live statements.
    // Both calls accept null, and the close also runs after a failed open, which may still have
    // allocated a handle.
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return mode;
}

TEST(PreferencesFile, ValuesSurviveReopeningInANewFolderKeptInWalMode) {
  TempFolder folder;
  // Neither "user" nor "test-game" exists yet; opening the store has to make them.
  const auto file = folder.path() / "user" / "test-game" / "prefs.db";
  {
    // The inner block closes this store before the file is opened again, so the later reads come
    // from disk.
    Preferences prefs = Preferences::Open(file);
    ASSERT_TRUE(prefs.IsOpen());
    prefs.SetInt("AllOpenScene", 12);
    prefs.SetString("localOpenId", "玩家-01");
    prefs.SetInt("gone", 1);
    prefs.DeleteKey("gone");
  }
  Preferences again = Preferences::Open(file);
  EXPECT_EQ(again.GetInt("AllOpenScene"), 12);
  EXPECT_EQ(again.GetString("localOpenId"), "玩家-01");
  EXPECT_FALSE(again.HasKey("gone"));
  EXPECT_EQ(JournalMode(file), "wal");
}

TEST(PreferencesFile, AStoreThatCannotOpenSaysSoOnceAndReadsAsEmpty) {
  TempFolder folder;
  // The parent of the store's path is a plain file, so no database can be made under it.
  const auto notAFolder = folder.Write("plain-file", "x");
  ErrorCapture errors;
  Preferences prefs = Preferences::Open(notAFolder / "prefs.db");
  EXPECT_FALSE(prefs.IsOpen());
  EXPECT_EQ(prefs.GetInt("AllOpenScene", 2), 2);
  EXPECT_EQ(prefs.GetString("uuid"), "");
  EXPECT_FALSE(prefs.HasKey("uuid"));
  prefs.SetInt("AllOpenScene", 5);
  prefs.SetString("uuid", "x");
  prefs.DeleteKey("uuid");
  prefs.DeleteAll();
  ASSERT_EQ(errors.lines.size(), 1u) << "one line for the store, none for each refused write";
  EXPECT_NE(errors.lines[0].find("progress is not kept"), std::string::npos) << errors.lines[0];
}

// A data folder given as "//home/..." is still a local path, not a URI naming a host.
TEST(PreferencesFile, AFolderPathStartingWithTwoSlashesOpens) {
  TempFolder folder;
  // The extra slash turns an absolute path into one with two. In an SQLite URI "?" starts a query,
  // "#" a fragment and "%25" stands for "%", so a path passed on unescaped as a URI would open
  // another file.
  const std::filesystem::path file = "/" + (folder.path() / "with?query#and%25" / "prefs.db").string();
  ASSERT_EQ(file.string().substr(0, 2), "//");
  ErrorCapture errors;
  {
    Preferences prefs = Preferences::Open(file);
    ASSERT_TRUE(prefs.IsOpen());
    prefs.SetInt("AllOpenScene", 4);
  }
  EXPECT_EQ(Preferences::Open(file).GetInt("AllOpenScene"), 4);
  // Looks for the literal name on disk, since a wrongly decoded name could still read back its own
  // value.
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "with?query#and%25" / "prefs.db"));
  EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
}

}  // namespace
}  // namespace eng
