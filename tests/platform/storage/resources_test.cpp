/*
 * Checks that text resources and data files are read only from inside the data folder. The fixture
 * builds a small tree, and the tests ask for good and bad names; each refusal must give nullopt
 * and exactly one error line.
 */
#include "platform/storage/resources.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"
#include "storage/temp_folder.h"

namespace eng {
namespace {

using test::ErrorCapture;
using test::TempFolder;

class Resources : public ::testing::Test {
 protected:
  // tree_ has to be declared before folders_, because members are built in that order and these
  // paths come from it.
  Resources() : folders_(tree_.path() / "user", tree_.path() / "cache", tree_.path() / "data") {
    tree_.Write("data/text/Node.json", "{\"h001\": 1}");
    tree_.Write("data/text/Node.txt", "not this one");
    tree_.Write("data/text/notes.txt", "plain");
    tree_.Write("data/text/test.csv", "a,b");
    tree_.Write("data/text/v1.2_x-y.txt", "dotted");
    tree_.Write("data/scenes/LevelMain.json", "{\"objects\": []}");
    // This file really exists, so a path that climbed out of the data folder would return text
    // instead of failing.
    tree_.Write("secret.txt", "outside the data folder");
  }
  TempFolder tree_;
  Folders folders_;
};

TEST_F(Resources, TextResourcesAreFoundJsonThenTxtThenCsv) {
  EXPECT_EQ(LoadTextResource(folders_, "Node"), "{\"h001\": 1}");
  EXPECT_EQ(LoadTextResource(folders_, "notes"), "plain");
  EXPECT_EQ(LoadTextResource(folders_, "test"), "a,b");
  EXPECT_EQ(LoadTextResource(folders_, "v1.2_x-y"), "dotted");
  EXPECT_EQ(ReadDataFile(folders_, "scenes/LevelMain.json"), "{\"objects\": []}");
}

TEST_F(Resources, UnsafeOrMissingNamesGiveNothingWithOneLine) {
  // A resource name is a bare name without folder or extension: "text/Node" is refused although
  // that file is there.
  const char* textNames[] = {"", "..", "../secret", "..secret", "text/Node", "/etc/passwd", "Node\\x",
                             "No de", "Node\n", "名字", "missing"};
  for (const char* name : textNames) {
    SCOPED_TRACE(name);
    ErrorCapture errors;
    EXPECT_EQ(LoadTextResource(folders_, name), std::nullopt);
    EXPECT_EQ(errors.lines.size(), 1u);
  }
  // Several of these lead to a real file or folder, such as "scenes//LevelMain.json" and "scenes",
  // and are refused all the same.
  const char* dataPaths[] = {"",          "/scenes/LevelMain.json", "../secret.txt", "scenes/../../secret.txt",
                             "scenes//LevelMain.json", "./scenes/LevelMain.json", "scenes/", "scenes",
                             "scenes/Missing.json", "scenes\\LevelMain.json"};
  for (const char* path : dataPaths) {
    SCOPED_TRACE(path);
    ErrorCapture errors;
    EXPECT_EQ(ReadDataFile(folders_, path), std::nullopt);
    EXPECT_EQ(errors.lines.size(), 1u);
  }
}

}  // namespace
}  // namespace eng
