/*
 * Runs ReplaceFileContents against a real temporary folder, reading results back through
 * ReadWholeFile and looking for leftovers with Strays. One file goes through a first write, an
 * overwrite and a blocked write in that order, so each check relies on the content the step before
 * it left.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/storage/file_read.h"
#include "platform/storage/file_write.h"
#include "storage/temp_folder.h"

namespace eng {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Whatever is in the folder besides the file itself.
std::vector<std::string> Strays(const std::filesystem::path& folder, const std::filesystem::path& file) {
  std::vector<std::string> strays;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path() != file && !entry.is_directory()) strays.push_back(entry.path().filename().string());
  return strays;
}

TEST(ReplaceFileContents, ReplacesTheWholeFileOrLeavesTheOldOneAndNoTemporaryFile) {
  test::TempFolder folder;
  const std::filesystem::path file = folder.path() / "picture.png";
  // The first text is the longer one on purpose of the check: an overwrite that did not shorten
  // the file would read back as "second and longer".
  ASSERT_TRUE(ReplaceFileContents(file, Bytes("first, and longer")));
  ASSERT_TRUE(ReplaceFileContents(file, Bytes("second")));
  EXPECT_EQ(ReadWholeFile(file), "second");
  EXPECT_TRUE(Strays(folder.path(), file).empty());

  // The temporary file's place is taken: nothing can be written.
  std::filesystem::create_directories(file.string() + "." + std::to_string(::getpid()) + ".tmp");
  // The folder made above holds the name this process's temporary file would take, so the test is
  // tied to the naming scheme.
  std::string error;
  EXPECT_FALSE(ReplaceFileContents(file, Bytes("third"), &error));
  EXPECT_NE(error.find("picture.png"), std::string::npos) << error;
  EXPECT_EQ(ReadWholeFile(file), "second");

  // A folder that does not exist.
  EXPECT_FALSE(ReplaceFileContents(folder.path() / "missing" / "picture.png", Bytes("x"), &error));
  // The failed call must not create the parent folder either.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "missing"));
}

}  // namespace
}  // namespace eng
