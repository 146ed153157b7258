/*
 * Runs the include checker over small temporary source trees, using the rules of the real layer
 * document, and feeds the parser broken documents. Each row of the edge table becomes one file
 * with one include, and the result is compared with the expected refusal or with none. The table
 * is tied to the shipped document, so a change of rights there can require a change here.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "include_check.h"
#include "layer_rules.h"

namespace {
namespace fs = std::filesystem;

// If the document cannot be opened the text is empty, which the parser reports as having no edges
// block, so the test fails instead of passing without rules.
std::string ShippedDocument() {
  std::ifstream in(fs::path(RS_SOURCE_DIR) / "docs/layers.md");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A small source tree under the temp folder with the shipped docs/layers.md, removed after.
class FixtureTree {
 public:
  FixtureTree() {
    // mkdtemp overwrites the six X characters in place, so the string must be writable and holds
    // the real folder name afterwards.
    std::string pattern = (fs::temp_directory_path() / "rs-layering-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temp folder from " + pattern);
    root_ = pattern;
    // Only these headers exist. Other names in the edge table, such as core/data_names.h, exercise
    // the judgement of a missing file by its place under src/.
    for (const char* header : {"src/platform/world.h", "src/platform/headless/headless_runtime.h",
                               "src/core/manager_game.h", "src/core/verdict.h", "src/ui/manager_ui.h",
                               "src/sdk_bridge/vu_platform.h", "tests/core/support/stage_fixture.h"}) {
      Write(header, "#pragma once\n");
    }
  }
  ~FixtureTree() {
    // The error_code overload reports failure without throwing a filesystem error, which must not
    // escape a destructor.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  FixtureTree(const FixtureTree&) = delete;
  FixtureTree& operator=(const FixtureTree&) = delete;

  void Write(const fs::path& relative, const std::string& text) const {
    fs::create_directories((root_ / relative).parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // checker opens the file. An existing file is replaced.
    std::ofstream(root_ / relative) << text;
  }
  const fs::path& root() const { return root_; }

 private:
  fs::path root_;
};

struct Edge {
  const char* file;
  const char* include;
  const char* refusal;  // a part of the message, or empty when the edge is allowed
};

TEST(LayeringCheck, JudgesEachEdgeByTheShippedDocument) {
  std::vector<std::string> errors;
  const auto rules = layering::ParseLayerRules(ShippedDocument(), errors);
  // Rules from a document with errors may lack rights, so judging edges by them would only give
  // misleading failures.
  ASSERT_TRUE(errors.empty()) << errors.front();
  const Edge edges[] = {
      {"src/platform/world.cpp", "core/manager_game.h", "src/platform may not include src/core"},
      {"src/platform/world.cpp", "../core/manager_game.h", "src/platform may not include src/core"},
      {"src/platform/world.cpp", "core/data_names.h", "src/platform may not include src/core"},
      {"src/platform/world.cpp", "platform/headless/headless_runtime.h",
       "src/platform may not include src/platform/headless"},
      {"src/platform/world.cpp", "nowhere.h", "no such file"},
      {"src/platform/world.cpp", "platform/world.h", ""},
      {"src/sdk_bridge/vu_platform.cpp", "core/manager_game.h", "src/sdk_bridge may not include src/core"},
      {"src/native/stand_in.c", "platform/world.h", "src/native may not include src/platform"},
      {"src/core/node_t.cpp", "platform/headless/headless_runtime.h", "src/core may not include src/platform/headless"},
      {"src/ui/panel_game.cpp", "core/manager_game.h", ""},
      {"src/ui/panel_game.cpp", "core/data_names.h", ""},
      {"src/ui/panel_game.cpp", "core/verdict.h",
       "src/ui may use only the face of src/core, and src/core/verdict.h is not in it"},
      {"src/app/app.cpp", "platform/headless/headless_runtime.h", ""},
      {"tests/core/node_test.cpp", "core/verdict.h", ""},
      {"tests/ui/list_test.cpp", "core/verdict.h", "tests/ui may use only the face of src/core"},
      {"tests/ui/list_test.cpp", "core/support/stage_fixture.h", ""},
      {"tests/content/stage_test.cpp", "core/verdict.h", ""},
  };
  for (const auto& edge : edges) {
    // A new tree for each row keeps earlier files out of the result; the fixture headers include
    // nothing, so the row's include is the only one judged.
    FixtureTree tree;
    tree.Write(edge.file, std::string("// three lines down\n\n#include \"") + edge.include + "\"\n");
    const auto result = layering::CheckIncludes(tree.root(), rules);
    const std::string what = std::string(edge.file) + " -> " + edge.include;
    if (*edge.refusal == '\0') {
      // The streamed message is evaluated only when the expectation fails, so front() is not
      // called on an empty list.
      EXPECT_TRUE(result.violations.empty()) << what << ": " << result.violations.front().message;
      continue;
    }
    // Stops the test on a wrong count, since front() below needs an element.
    ASSERT_EQ(result.violations.size(), 1u) << what;
    const auto& v = result.violations.front();
    EXPECT_EQ(v.file, edge.file) << what;
    EXPECT_EQ(v.line, 3) << what;
    EXPECT_NE(v.message.find(edge.refusal), std::string::npos) << what << ": " << v.message;
  }
}

// Each document breaks one parser rule, and the test asks only that some error is reported, not
// which. The line without a colon, for example, yields two: its own, and the missing edges block,
// because no usable line remains.
TEST(LayeringCheck, ABrokenDocumentIsAnErrorNotAnOpenDoor) {
  const struct {
    const char* what;
    const char* document;
  } cases[] = {
      {"no edges block", "```faces\nsrc/core: a.h\n```\n"},
      {"a like: without its line", "```edges\nsrc/core: like:game\n```\n"},
      {"a face: without its faces line", "```edges\nsrc/ui: face:src/core\n```\n"},
      {"a folder written twice", "```edges\nsrc/ui:\nsrc/ui: src/core\n```\n"},
      {"a line without a colon", "```edges\nsrc/ui src/core\n```\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> errors;
    layering::ParseLayerRules(c.document, errors);
    EXPECT_FALSE(errors.empty()) << c.what;
  }
}

}  // namespace
