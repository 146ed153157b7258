/*
 * Pins down what ParseJson accepts, what it refuses and how it reports a refusal. A call fills a
 * document and clears the error, or returns false, leaves the document alone and writes one short
 * line naming the line and column. An optional JsonPlaces is filled during the parse and later
 * gives the source position of a value in that document. Lines and columns count from 1.
 */
#include "platform/json/json.h"

#include <gtest/gtest.h>

#include <string>

namespace eng {
namespace {

// Builds balanced empty arrays: a depth of 2 gives [[]].
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(ParseJson, KeepsMemberOrderAndNumberKinds) {
  Json doc;
  // Starts with old text to show that a successful parse clears the error.
  std::string error = "stale";
  ASSERT_TRUE(ParseJson(R"({"b":1,"a":-2,"c":2.0,"d":"3"})", doc, error)) << error;
  EXPECT_EQ(error, "");
  // The first member is "b" because members keep the order of the text; a sorted object would
  // begin with "a".
  EXPECT_EQ(doc.begin().key(), "b");
  EXPECT_TRUE(doc["a"].is_number_integer());
  EXPECT_TRUE(doc["c"].is_number_float());
  EXPECT_TRUE(doc["d"].is_string());
}

TEST(ParseJson, AcceptsEdgesOfTheLimits) {
  const std::string accepted[] = {
      Nested(kMaxJsonDepth),
      "[1e-400]",                         // too small for a double: zero
      "123456789012345678901234567890",   // beyond 64-bit integers: a float
      "[1.7976931348623157e308]",
      "\xEF\xBB\xBF{}",                   // byte-order mark
      R"(["[{", "\"]"])",                 // brackets inside strings do not nest
  };
  for (const std::string& text : accepted) {
    Json doc;
    std::string error;
    EXPECT_TRUE(ParseJson(text, doc, error)) << text.substr(0, 40) << ": " << error;
  }
}

// The text is a std::string and not a char pointer because one case contains a NUL, which would
// otherwise end it early.
struct RefusalCase {
  std::string text;
  const char* position;
};

TEST(ParseJson, RefusesWithOneLineNamingThePlace) {
  const RefusalCase cases[] = {
      {"", "line 1, column 1"},
      {"[1,2] x", "line 1, column 7"},
      {"{} {}", "line 1, column 4"},
      {"NaN", "line 1, column 1"},
      {"[\n Infinity]", "line 2, column 2"},
      {"[-Infinity]", "line 1, column 3"},
      {"[1e400]", "line 1, column 2"},
      {"{\"a\":\n  -1e400}", "line 2, column 3"},
      {"[1,]", "line 1, column 4"},
      {"{'a':1}", "line 1, column 2"},
      {"// note\n1", "line 1, column 1"},
      {"\"\xFF\"", "line 1, column 2"},
      {"\"a\nb\"", "line 1, column 3"},
      {"[0x1A]", "line 1, column 3"},
      {Nested(kMaxJsonDepth + 1), "line 1, column 257"},
      // The parser would stop at the NUL as at the end of input and take the trailing text.
      {std::string("{\"a\":1}\0zz", 10), "line 1, column 8"},
      // A member named twice: the place is the second name.
      {"{\"objects\":[1],\n \"objects\":[]}", "line 2, column 2"},
      {R"({"a":1,"\u0061":2})", "line 1, column 8"},
      {R"({"q\"":1, "q\"":2})", "line 1, column 11"},
      {R"([{"k":{}}, {"k":1, "k":[2]}])", "line 1, column 20"},
  };
  for (const RefusalCase& c : cases) {
    // A known value in the document shows that a refused text leaves the output as it was.
    Json doc = "untouched";
    std::string error;
    EXPECT_FALSE(ParseJson(c.text, doc, error)) << c.text;
    EXPECT_EQ(doc, "untouched") << c.text;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_NE(error.find(c.position), std::string::npos) << c.text << " -> " << error;
  }
}

TEST(ParseJson, AMemberNamedTwiceIsNamedInTheError) {
  Json doc;
  std::string error;
  ASSERT_FALSE(ParseJson(R"({"objects":[{"name":"A"}],"objects":[]})", doc, error));
  EXPECT_NE(error.find("the member \"objects\" appears twice"), std::string::npos) << error;
  // Names have to be unique within one object; a nested or neighbouring object may use them again.
  EXPECT_TRUE(ParseJson(R"({"a":{"a":1},"b":{"a":2},"c":[{"a":3},{"a":4}]})", doc, error))
      << "one name in several objects is fine: " << error;
}

TEST(JsonPlaces, TellWhereEachValueStarts) {
  const std::string text = "{\n  \"name\": \"Node\",\n  \"list\": [1, -2.5e3,\n    {\"deep\": [true, null]}]\n}";
  Json doc;
  JsonPlaces places;
  std::string error;
  ASSERT_TRUE(ParseJson(text, doc, error, &places)) << error;
  const Json& list = doc["list"];
  EXPECT_EQ(places.Of(doc, doc), "line 1, column 1");
  EXPECT_EQ(places.Of(doc, doc["name"]), "line 2, column 11");
  EXPECT_EQ(places.Of(doc, list), "line 3, column 11");
  EXPECT_EQ(places.Of(doc, list[1]), "line 3, column 15");
  EXPECT_EQ(places.Of(doc, list[2]), "line 4, column 5");
  EXPECT_EQ(places.Of(doc, list[2]["deep"][1]), "line 4, column 21");
  const Json moved = std::move(doc);
  EXPECT_EQ(places.Of(moved, moved["list"][0]), "line 3, column 12") << "a moved document keeps its places";
  const Json other = Json::parse("[1]");
  // The value belongs to a document these places were not recorded for, so the answer is empty
  // instead of a wrong position.
  EXPECT_EQ(places.Of(moved, other[0]), "");
}

TEST(ParseJson, ErrorLinesStayShortAndPlain) {
  // The fault comes after 5000 letters inside one string, so an error that quoted the whole string
  // would run far past the limit below.
  const std::string text = "[\"" + std::string(5000, 'a') + "\xC3\x28\"]";
  Json doc;
  std::string error;
  ASSERT_FALSE(ParseJson(text, doc, error));
  EXPECT_LE(error.size(), 210u);
  // Bytes from 0x80 up fail this test whether char is signed or not: as negative values they miss
  // the lower bound, as positive ones the upper.
  for (const char c : error) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << error;
}

}  // namespace
}  // namespace eng
