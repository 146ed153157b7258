/*
 * Damages SQLite stores byte by byte and checks what Preferences::Open does with them. FillStore
 * and StoreWithJournal make sound stores, the first closed cleanly and the second with its
 * write-ahead journal still beside it; ReadBytes, Scribble and WriteBytes then spoil a chosen
 * part. Real damage must move the store aside and start a fresh one with one error line. A journal
 * torn only at its end must open normally and in silence.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/storage/preferences.h"
#include "storage/temp_folder.h"
#include "support/log_capture.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using test::ErrorCapture;
using test::TempFolder;

// A file that cannot be opened reads as empty, which lets a missing journal be compared like any
// other.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// The caller must keep the whole field inside the bytes. For example, 0x10 0x00 with width 2 gives
// 4096. The cast to unsigned char stops bytes above 0x7F from being sign-extended.
std::uint32_t BigEndian(const std::string& bytes, std::size_t at, std::size_t width) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < width; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Overwrites in place without changing the length, and stops at the end of the bytes. The pattern
// is fixed, starting 0xA5, 0xBA, so each run does the same damage.
void Scribble(std::string& bytes, std::size_t at, std::size_t length) {
  for (std::size_t i = 0; i < length && at + i < bytes.size(); ++i) bytes[at + i] = static_cast<char>(0xA5 ^ (i * 31));
}

// A store of several pages with free pages among them, closed cleanly (no journal left).
void FillStore(const fs::path& file) {
  Preferences prefs = Preferences::Open(file);
  for (int i = 0; i < 400; ++i) prefs.SetString("key" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
  // Removes every third key, 134 of the 400, so that whole pages become free.
  for (int i = 0; i < 400; i += 3) prefs.DeleteKey("key" + std::to_string(i));
}

// A store whose last writes are still in its journal, as a killed game leaves it.
void StoreWithJournal(const fs::path& file) {
  Preferences prefs = Preferences::Open(file);
  prefs.SetInt("early", 1);
  const fs::path copy = file.string() + ".copy";
  for (int i = 0; i < 6; ++i) prefs.SetString("late" + std::to_string(i), std::string(3000, static_cast<char>('k' + i)));
  // Copied while the store is open: closing the last connection would normally fold the journal
  // into the database and delete it.
  fs::copy_file(file, copy);
  fs::copy_file(file.string() + "-wal", copy.string() + "-wal");
  // Assigning another store closes the file one, so its files can be replaced by the copies.
  prefs = Preferences::OpenInMemory();
  fs::remove(file.string() + "-wal");
  fs::rename(copy, file);
  fs::rename(copy.string() + "-wal", file.string() + "-wal");
}

struct Damage {
  const char* what;
  std::function<void(const fs::path&)> make;  // leaves a damaged store at the path
  const char* reason;                        // a piece of the one line
};

// The SQLite header keeps the page size as two big-endian bytes at offset 16.
std::size_t PageSize(const std::string& db) { return BigEndian(db, 16, 2); }

// Each kind of damage: the store is moved aside whole and kept as it was, one line says so and
// where, and the game goes on with a fresh store that keeps what it is given.
TEST(StoreDamage, ADamagedStoreIsMovedAsideWholeAndAFreshOneTakesItsPlace) {
  const Damage damages[] = {
      {"the file header",
       [](const fs::path& f) {
         FillStore(f);
         std::string db = ReadBytes(f);
         // These 16 bytes are the signature that marks a file as an SQLite database.
         Scribble(db, 0, 16);
         WriteBytes(f, db);
       },
       "not a database"},
      {"the schema page",
       [](const fs::path& f) {
         FillStore(f);
         std::string db = ReadBytes(f);
         // Leaves the 100-byte database header whole and spoils the rest of the first page, where
         // the schema lives.
         Scribble(db, 100, PageSize(db) - 100);
         WriteBytes(f, db);
       },
       "malformed"},
      {"a data page",
       [](const fs::path& f) {
         FillStore(f);
         std::string db = ReadBytes(f);
         // Four pages in is the start of page 5. The header and schema stay readable, so the
         // damage shows only when the pages themselves are checked.
         Scribble(db, PageSize(db) * 4 + 8, 600);
         WriteBytes(f, db);
       },
       "integrity check"},
      {"the last page cut short",
       [](const fs::path& f) {
         FillStore(f);
         std::string db = ReadBytes(f);
         // Half a page is gone, while the header still counts the page in full.
         db.resize(db.size() - PageSize(db) / 2);
         WriteBytes(f, db);
       },
       "integrity check"},
      {"a free-list page",
       [](const fs::path& f) {
         FillStore(f);
         std::string db = ReadBytes(f);
         // Offset 32 holds the number of the first free-list page. Pages count from 1, hence the
         // subtraction below, and 0 would mean there is no free page to spoil.
         const std::uint32_t trunk = BigEndian(db, 32, 4);
         ASSERT_GT(trunk, 1u) << "the store should have free pages";
         Scribble(db, (trunk - 1) * PageSize(db), 16);
         WriteBytes(f, db);
       },
       "integrity check"},
      {"the journal header",
       [](const fs::path& f) {
         StoreWithJournal(f);
         std::string wal = ReadBytes(f.string() + "-wal");
         // These bytes are covered by the checksum in the journal's header, which no longer
         // matches.
         Scribble(wal, 12, 8);
         WriteBytes(f.string() + "-wal", wal);
       },
       "journal header"},
      {"a journal frame",
       [](const fs::path& f) {
         StoreWithJournal(f);
         std::string wal = ReadBytes(f.string() + "-wal");
         // A journal is a 32-byte header followed by frames, each a 24-byte header and one page.
         // The journal's own page size is at offset 8.
         const std::size_t frame = 24 + BigEndian(wal, 8, 4);
         // Skips the journal header, the first frame and the second frame's header, then goes 100
         // bytes into its page. With 4096-byte pages that is 32 + 4120 + 24 + 100 = 4276. Whole
         // frames follow it, so this cannot be taken for a torn end.
         Scribble(wal, 32 + frame + 24 + 100, 50);
         WriteBytes(f.string() + "-wal", wal);
       },
       "journal frame 2"},
      {"a folder where the store should be",
       [](const fs::path& f) { fs::create_directories(f / "inside"); },
       "unable to open"},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    TempFolder folder;
    const fs::path file = folder.path() / "preferences.sqlite";
    damage.make(file);
    // A fatal assertion inside a damage function leaves only that function, so the loop has to
    // stop here itself.
    if (::testing::Test::HasFatalFailure()) return;
    const bool isFolder = fs::is_directory(file);
    const std::string before = isFolder ? "" : ReadBytes(file);
    // Both copies are taken before opening, which moves the files away.
    const std::string journalBefore = ReadBytes(file.string() + "-wal");
    ErrorCapture errors;
    Preferences prefs = Preferences::Open(file);
    ASSERT_TRUE(prefs.IsOpen());
    // The journal cases did store 1 under this key, so 0 shows that nothing was carried over.
    EXPECT_EQ(prefs.GetInt("early"), 0) << "the fresh store starts empty";
    prefs.SetInt("AllOpenScene", 2);
    ASSERT_EQ(errors.lines.size(), 1u) << errors.lines.front();
    const std::string& line = errors.lines[0];
    EXPECT_NE(line.find(damage.reason), std::string::npos) << line;

    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(folder.path()))
      if (entry.path().filename().string().rfind("preferences.damaged-", 0) == 0) aside.push_back(entry.path());
    ASSERT_FALSE(aside.empty());
    // The store and its journal share a prefix, and the shorter name sorts first, so the front
    // entry is the store itself.
    std::sort(aside.begin(), aside.end());
    const fs::path& moved = aside.front();
    EXPECT_NE(line.find("moved it aside to " + moved.string()), std::string::npos) << line;
    EXPECT_EQ(moved.extension(), ".sqlite");
    if (!isFolder) {
      EXPECT_TRUE(ReadBytes(moved) == before) << "the damaged store is kept as it was";
    }
    EXPECT_TRUE(ReadBytes(moved.string() + "-wal") == journalBefore) << "with its journal";

    // Closes the fresh store so that the reopening below reads what reached the disk, and must log
    // nothing.
    prefs = Preferences::OpenInMemory();
    ErrorCapture again;
    EXPECT_EQ(Preferences::Open(file).GetInt("AllOpenScene"), 2);
    EXPECT_TRUE(again.lines.empty()) << again.lines.front();
  }
}

// A killed game may leave the journal's last frame half written, or frames of an earlier
// journal behind the current ones: that is no damage, and the store keeps every whole write.
TEST(StoreDamage, AJournalTornAtItsEndIsNoDamage) {
  TempFolder folder;
  const fs::path file = folder.path() / "preferences.sqlite";
  StoreWithJournal(file);
  std::string wal = ReadBytes(file.string() + "-wal");
  const std::size_t frame = 24 + BigEndian(wal, 8, 4);
  // Leaves out the 32-byte journal header and counts whole frames. At least three are needed so
  // that losing the last one still leaves earlier writes to check.
  const std::size_t frames = (wal.size() - 32) / frame;
  ASSERT_GE(frames, 3u);
  for (const bool cutShort : {true, false}) {
    SCOPED_TRACE(cutShort ? "cut short" : "last page never written");
    std::string torn = wal;
    if (cutShort) {
      torn.resize(torn.size() - frame / 2);
    } else {
      // Spoils only the page of the last frame: its header and the file's length stay, as if the
      // page had never been written.
      Scribble(torn, 32 + (frames - 1) * frame + 24, frame - 24);
    }
    // Each variant gets its own copy, since opening a store may change both of its files.
    TempFolder copy;
    const fs::path store = copy.path() / "preferences.sqlite";
    fs::copy_file(file, store);
    WriteBytes(store.string() + "-wal", torn);
    ErrorCapture errors;
    Preferences prefs = Preferences::Open(store);
    ASSERT_TRUE(prefs.IsOpen());
    EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
    // Both values were written well before the last frame, so a torn end must not cost them.
    EXPECT_EQ(prefs.GetInt("early"), 1);
    EXPECT_EQ(prefs.GetString("late0"), std::string(3000, 'k'));
  }
}

}  // namespace
}  // namespace eng
