/*
 * Checks how the user, cache and data folders are chosen from environment variables, the
 * executable's place and a built-in path. Environment values come from FakeEnv and all folders
 * that get made lie under a TempFolder, so the real home is left alone. The Folders tests look at
 * paths, at when folders appear on disk and at how many error lines are logged. The DataFolder
 * tests build small trees and check the order of the search.
 */
#include "platform/storage/folders.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/storage/preferences.h"
#include "support/log_capture.h"
#include "storage/temp_folder.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using test::ErrorCapture;
using test::TempFolder;

// The map is moved into the returned function, so the lookup stays usable after the argument is
// gone. An absent name gives an empty string, the same answer as a variable set to nothing. The
// std::less<> comparator is what lets find take a string_view directly.
EnvLookup FakeEnv(std::map<std::string, std::string, std::less<>> values) {
  return [values = std::move(values)](std::string_view name) {
    auto it = values.find(name);
    return it == values.end() ? std::string() : it->second;
  };
}

// Absolute values in the table are placed under a temp root, since the getters make folders.
TEST(Folders, UserAndCacheFoldersFollowXdgThenHome) {
  struct Case {
    const char* what;
    std::map<std::string, std::string, std::less<>> env;
    std::string userData;
    std::string cache;
  };
  const Case cases[] = {
      {"xdg set", {{"XDG_DATA_HOME", "/x/data"}, {"XDG_CACHE_HOME", "/x/cache"}, {"HOME", "/home"}},
       "/x/data/test-game", "/x/cache/test-game"},
      {"home only", {{"HOME", "/home"}}, "/home/.local/share/test-game", "/home/.cache/test-game"},
      {"empty xdg", {{"XDG_DATA_HOME", ""}, {"HOME", "/home"}}, "/home/.local/share/test-game",
       "/home/.cache/test-game"},
      {"relative xdg is ignored", {{"XDG_DATA_HOME", "rel/data"}, {"XDG_CACHE_HOME", "/c"}, {"HOME", "/home"}},
       "/home/.local/share/test-game", "/c/test-game"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder root;
    // Only values starting with a slash are moved under the root: "/x/data" becomes the root path
    // followed by "/x/data", while "rel/data" stays relative and "" stays empty, which those two
    // cases depend on.
    auto placed = [&](const std::string& value) { return value.starts_with('/') ? root.path().string() + value : value; };
    std::map<std::string, std::string, std::less<>> env;
    for (const auto& [name, value] : c.env) env[name] = placed(value);
    Folders folders = Folders::FromEnvironment(FakeEnv(env), "test-game", "/data");
    EXPECT_EQ(folders.UserData(), fs::path(placed(c.userData)));
    EXPECT_EQ(folders.Cache(), fs::path(placed(c.cache)));
    EXPECT_EQ(folders.TemporaryCache(), fs::path(placed(c.cache)) / "tmp");
    EXPECT_EQ(folders.Data(), "/data");
    // The getter itself made the folder; nothing else in the loop creates it.
    EXPECT_TRUE(fs::is_directory(folders.TemporaryCache()));
  }
}

TEST(Folders, NothingIsMadeBeforeItIsAskedFor) {
  TempFolder home;
  Folders folders = Folders::FromEnvironment(FakeEnv({{"HOME", home.path().string()}}), "test-game", "/data");
  EXPECT_TRUE(fs::is_empty(home.path()));
  EXPECT_TRUE(fs::is_directory(folders.UserData()));
  // Asking for one folder must not bring the other into being.
  EXPECT_FALSE(fs::exists(home.path() / ".cache"));
}

TEST(Folders, AFolderThatCannotBeMadeIsReportedOnceByItsUser) {
  TempFolder home;
  // A plain file named .local blocks the creation of .local/share and everything below it.
  home.Write(".local", "a file where a folder should be");
  Folders folders = Folders::FromEnvironment(FakeEnv({{"HOME", home.path().string()}}), "test-game", "/data");
  ErrorCapture errors;
  EXPECT_EQ(folders.UserData(), home.path() / ".local/share/test-game");
  // The getter still returns the path and stays silent; the single line comes from the store that
  // fails to open there. Logging in both places would make the count below two.
  EXPECT_TRUE(errors.lines.empty());
  EXPECT_FALSE(Preferences::Open(folders.UserData() / "prefs.db").IsOpen());
  EXPECT_EQ(errors.lines.size(), 1u);
}

TEST(Folders, AFolderNameThatIsNotAPlainNameIsRefused) {
  TempFolder root;
  EnvLookup env = FakeEnv({{"XDG_DATA_HOME", root.path().string()}, {"HOME", root.path().string()}});
  for (const char* name : {"../../etc", "a/b", "", ".."}) {
    SCOPED_TRACE(name);
    ErrorCapture errors;
    Folders folders = Folders::FromEnvironment(env, name, "/d");
    EXPECT_EQ(errors.lines.size(), 1u);
    // The fallback is the running program's name, so renaming the test executable breaks this
    // expectation.
    EXPECT_EQ(folders.UserData(), root.path() / "platform_tests") << "the process's own name, its executable's";
  }
}

TEST(DataFolder, ChosenThenBesideTheExecutableThenOneUpThenBuiltIn) {
  TempFolder tree;
  tree.Write("install/data/settings.json", "{}");
  tree.Write("build/data-without-settings/x", "");
  tree.Write("source/data/settings.json", "{}");
  // The chosen folder is left empty: an explicit choice is accepted without a settings.json in it.
  fs::create_directories(tree.path() / "chosen");
  fs::create_directories(tree.path() / "build/tests");
  const fs::path root = tree.path();
  struct Case {
    const char* what;
    DataFolderSearch search;
    fs::path expected;
  };
  // For install/bin/game there is no install/bin/data, so the search steps up to install/data. For
  // build/tests/platform_tests neither build/tests/data nor build/data exists, which leaves the
  // built-in path.
  const Case cases[] = {
      {"chosen wins", {root / "chosen", root / "install/game", root / "source/data"}, root / "chosen"},
      {"beside the executable", {"", root / "install/game", root / "source/data"}, root / "install/data"},
      {"one level up", {"", root / "install/bin/game", root / "source/data"}, root / "install/data"},
      {"built-in when nothing is near", {"", root / "build/tests/platform_tests", root / "source/data"},
       root / "source/data"},
      {"unknown executable", {"", "", root / "source/data"}, root / "source/data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FindDataFolder(c.search), c.expected);
  }
}

TEST(DataFolder, AChosenFolderThatDoesNotExistIsLoggedAndTheSearchGoesOn) {
  TempFolder tree;
  tree.Write("install/data/settings.json", "{}");
  ErrorCapture errors;
  fs::path found = FindDataFolder({tree.path() / "missing", tree.path() / "install/game", "/nowhere"});
  EXPECT_EQ(found, tree.path() / "install/data");
  EXPECT_EQ(errors.lines.size(), 1u);
}

TEST(DataFolder, ThisProcessFindsTheShippedData) {
  // With no chosen folder, this depends on where the test executable lies and on the path built
  // into it.
  fs::path found = FindDataFolder(ProcessDataFolderSearch(""));
  EXPECT_TRUE(fs::is_regular_file(found / "settings.json")) << found;
}

}  // namespace
}  // namespace eng
