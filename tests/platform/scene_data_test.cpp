/*
 * Checks that a scene with its templates either loads or is refused whole, with one error line
 * that locates the fault. Files are JSON text kept in memory, so the expected line and column
 * numbers depend on the exact spacing of those strings. The table test covers loops, depth limits,
 * float ranges, duplicates and missing names; the two after it cover escaping in log lines and
 * repeated templates that are no loop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/component_type.h"
#include "platform/world.h"
#include "support/log_capture.h"
#include "support/memory_data.h"

namespace eng {
namespace {

class FieldHolder : public Component {
 public:
  float size = 0;
  Vec3 point;
  std::vector<std::vector<int>> grid;
};

RS_REGISTER_COMPONENT(FieldHolder, "FieldHolder") {
  t.Field("size", &FieldHolder::size);
  t.Field("point", &FieldHolder::point);
  t.Field("grid", &FieldHolder::grid);
}

// Gives levels + 1 objects, one inside the other: Nested(1) is an object n whose one child is
// leaf. A level costs two JSON levels, the object and its children list. Loops build the text, so
// 100 000 levels need no recursion here.
std::string Nested(int levels) {
  std::string text;
  for (int i = 0; i < levels; ++i) text += "{\"name\": \"n\", \"children\": [";
  text += "{\"name\": \"leaf\"}";
  for (int i = 0; i < levels; ++i) text += "]}";
  return text;
}

struct BrokenCase {
  const char* what;
  std::vector<std::pair<std::string, std::string>> files;  // path, text
  std::vector<const char*> said;                           // pieces of the one error line
};

// Every broken scene or template is refused whole with one line naming the file, the place and
// the reason, and the world keeps what it had.
TEST(SceneData, BrokenScenesAndTemplatesAreRefusedWithOneLineNamingFilePlaceAndReason) {
  // Five brackets are open before the grid value, which starts at column 75 once the case adds its
  // prefix. The 252nd of the 300 brackets is therefore nesting level 257, one past the limit, at
  // column 74 + 252 = 326.
  const std::string deepField = "[{\"name\": \"X\", \"components\": [{\"type\": \"FieldHolder\", \"grid\": " +
                                std::string(300, '[') + std::string(300, ']') + "}]}]";
  std::string deepTemplateUse = "[" + Nested(40) + "]";
  // Puts the template where the leaf was; 16 is the length of the leaf text. Forty objects above
  // it plus 101 in Tall make 141, past 128, though neither file exceeds that alone. Tall is 201
  // JSON levels deep, so the parser's own limit of 256 does not trigger first.
  deepTemplateUse.replace(deepTemplateUse.find("{\"name\": \"leaf\"}"), 16, "{\"template\": \"Tall\"}");
  const BrokenCase cases[] = {
      {"a template including itself",
       {{"scenes/Bad.json", R"({"objects": [{"template": "Self"}]})"},
        {"templates/Self.json", "{\"name\": \"S\",\n \"children\": [{\"template\": \"Self\"}]}"}},
       {"templates/Self.json: line 2, column 28", "includes itself: Self -> Self"}},
      {"two templates including each other",
       {{"scenes/Bad.json", R"({"objects": [{"template": "Ping"}]})"},
        {"templates/Ping.json", R"({"name": "P", "children": [{"template": "Pong"}]})"},
        {"templates/Pong.json", R"({"name": "Q", "children": [{"template": "Ping"}]})"}},
       {"templates/Pong.json: line 1, column 41", "Ping -> Pong -> Ping"}},
      {"templates nesting deeper than the limit together",
       {{"scenes/Bad.json", "{\"objects\": " + deepTemplateUse + "}"}, {"templates/Tall.json", Nested(100)}},
       {"scenes/Bad.json: line 1", "objects nest deeper than 128 with the template \"Tall\""}},
      {"children nested 100 000 deep",
       {{"scenes/Bad.json", "{\"objects\": [" + Nested(100000) + "]}"}},
       {"scenes/Bad.json: JSON parse error at line 1, column ", "nesting deeper than 256 levels"}},
      {"a deeply nested array in a component field",
       {{"scenes/Bad.json", "{\"objects\": " + deepField + "}"}},
       {"scenes/Bad.json: JSON parse error at line 1, column 326", "nesting deeper than 256"}},
      {"a position beyond the float range",
       {{"scenes/Bad.json", "{\"objects\": [{\"name\": \"X\",\n \"position\": [1, 1e39]}]}"}},
       {"scenes/Bad.json: line 2, column 18", "within the float range"}},
      {"a field beyond the float range",
       {{"scenes/Bad.json", R"({"objects": [{"name": "X", "components": [{"type": "FieldHolder", "size": -1e39}]}]})"}},
       {"scenes/Bad.json: line 1, column 75", "X/FieldHolder.size", "beyond the float range"}},
      {"a field of a template beyond the float range",
       {{"scenes/Bad.json", R"({"objects": [{"template": "Holder"}]})"},
        {"templates/Holder.json", "{\"name\": \"H\", \"components\": [{\"type\": \"FieldHolder\",\n \"point\": [0, 4e38]}]}"}},
       {"templates/Holder.json: line 2, column 11", "H/FieldHolder.point", "beyond the float range"}},
      {"\"objects\" twice",
       {{"scenes/Bad.json", "{\"objects\": [{\"name\": \"X\"}],\n \"objects\": []}"}},
       {"scenes/Bad.json: JSON parse error at line 2, column 2", "\"objects\" appears twice"}},
      {"a field twice",
       {{"scenes/Bad.json", R"({"objects": [{"name": "X", "components": [{"type": "FieldHolder", "size": 1, "size": 2}]}]})"}},
       {"line 1, column 78", "\"size\" appears twice"}},
      {"not JSON", {{"scenes/Bad.json", "{\"objects\": [\n  {name: 1}]}"}}, {"scenes/Bad.json: JSON parse error at line 2, column 5"}},
      {"an unknown component type",
       {{"scenes/Bad.json", "{\"objects\": [{\"name\": \"X\",\n  \"components\": [{\"type\": \"Nope\"}]}]}"}},
       {"scenes/Bad.json: line 2, column 27", "unknown component type \"Nope\""}},
      {"a missing template",
       {{"scenes/Bad.json", R"({"objects": [{"name": "X", "children": [{"template": "Gone"}]}]})"}},
       {"scenes/Bad.json: line 1, column 54", "no template named Gone"}},
      {"no objects", {{"scenes/Bad.json", R"({"object": []})"}}, {"scenes/Bad.json: line 1, column 1", "\"objects\" list"}},
  };
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.what);
    World world;
    test::MemoryData data;
    data.Install(world);
    data.Scene("Good", R"([{"name": "Here"}])");
    // Stores the text under its path as it stands, while Scene above is given just the object
    // list; that lets a case leave out "objects" or break the JSON.
    for (const auto& [path, text] : c.files) data.files[path] = text;
    ASSERT_TRUE(world.LoadSceneNow("Good"));
    // Set up after the good scene has loaded, so the one line counted comes from the bad load.
    test::ErrorCapture errors;
    EXPECT_FALSE(world.LoadSceneNow("Bad"));
    EXPECT_NE(world.FindByName("Here"), nullptr);
    EXPECT_EQ(world.FindByName("X", true), nullptr);
    ASSERT_EQ(errors.lines.size(), 1u) << errors.lines.front();
    EXPECT_EQ(errors.lines[0].rfind("scene Bad", 0), 0u) << errors.lines[0];
    for (const char* piece : c.said) EXPECT_NE(errors.lines[0].find(piece), std::string::npos) << errors.lines[0];
  }
}

// Names and types from data reach a log line only escaped: no forged line, no terminal escape.
TEST(SceneData, NamesFromDataCannotForgeALogLineOrSendAnEscape) {
  World world;
  test::MemoryData data;
  data.Install(world);
  data.Scene("Bad", R"([{"name": "X", "components": [{"type": "\u001b[2J\u009b31m"}]}])");
  data.Scene("Worse", R"([{"name": "X", "children": [{"template": "x\nerror: forged"}]}])");
  test::ErrorCapture errors;
  EXPECT_FALSE(world.LoadSceneNow("Bad"));
  EXPECT_FALSE(world.LoadSceneNow("Worse"));
  // This name does not come from JSON: the carriage return is already in the C++ string, and the
  // log line must escape it too.
  EXPECT_EQ(world.Instantiate("a\rb"), nullptr);
  ASSERT_EQ(errors.lines.size(), 3u);
  EXPECT_NE(errors.lines[0].find("unknown component type \"\\x1B[2J\\u009B31m\""), std::string::npos) << errors.lines[0];
  EXPECT_NE(errors.lines[1].find("refused template name \"x\\x0Aerror: forged\""), std::string::npos) << errors.lines[1];
  EXPECT_NE(errors.lines[2].find("\"a\\x0Db\""), std::string::npos) << errors.lines[2];
}

TEST(SceneData, TemplatesIncludedTwiceSideBySideAreNoLoop) {
  World world;
  test::MemoryData data;
  data.Install(world);
  data.Template("Leaf", R"({"name": "L"})");
  // A loop means a template turning up inside its own expansion; here the first Leaf is finished
  // before the second begins. The second use overrides the name, so P/M has to exist.
  data.Template("Pair", R"({"name": "P", "children": [{"template": "Leaf"}, {"template": "Leaf", "name": "M"}]})");
  data.Scene("Good", R"([{"template": "Pair"}, {"template": "Leaf"}])");
  test::ErrorCapture errors;
  ASSERT_TRUE(world.LoadSceneNow("Good"));
  EXPECT_NE(world.FindPath("P/M"), nullptr);
  EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
}

}  // namespace
}  // namespace eng
