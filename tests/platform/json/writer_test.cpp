/*
 * Checks that WriteJson turns a document into valid JSON text whatever its strings contain.
 * Escaping is tested on strings used both as values and as member names, and a round trip through
 * ParseJson shows that the written text means the same document. The remaining tests cover compact
 * and indented layout, and TextNumber, which wraps a float as a string in the seven-digit form.
 */
#include "platform/json/writer.h"

#include <gtest/gtest.h>

#include <string>

namespace eng {
namespace {

using namespace std::string_literals;

// Both sides are std::string so that a text may hold a NUL; the s suffix on that literal keeps the
// bytes after it.
struct EscapeCase {
  std::string text;
  std::string written;
};

TEST(WriteJson, EscapesEveryFreeText) {
  // Control characters below 0x20 are escaped, while 0x7F passes through. Bytes that are not UTF-8
  // are replaced instead of making the write fail: a character cut short gives one U+FFFD, and the
  // two bytes C0 AF give one each.
  const EscapeCase cases[] = {
      {"plain", R"("plain")"},
      {R"(say "hi")", R"("say \"hi\"")"},
      {R"(C:\levels\)", R"("C:\\levels\\")"},
      {"two\nlines\r\t", R"("two\nlines\r\t")"},
      {"nul\0here"s, R"("nul\u0000here")"},
      {"\x01\x1f\x7f", "\"\\u0001\\u001f\x7f\""},
      {"\xE9\x9F\xB3 caf\xC3\xA9", "\"\xE9\x9F\xB3 caf\xC3\xA9\""},  // UTF-8 stays as it is
      {"bad\xFF", "\"bad\xEF\xBF\xBD\""},                             // replaced by U+FFFD
      {"cut\xE9\x9F", "\"cut\xEF\xBF\xBD\""},
      {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},                   // overlong '/'
  };
  for (const EscapeCase& c : cases) {
    EXPECT_EQ(WriteJson(Json(c.text)), c.written) << c.text;
    // Names go through the same escaping as values, so the expected text is reused as the member's
    // name.
    EXPECT_EQ(WriteJson(Json::object({{c.text, 1}})), "{" + c.written + ":1}") << c.text;
  }
}

TEST(WriteJson, HostileNamesSurviveARoundTrip) {
  Json level = Json::object();
  // Written without escapes, this text would close its own string and add a "lights" member. The
  // member count of 4 after the round trip shows that it stayed one value.
  level["SceneName"] = "\"},\"lights\":{\"0\":{}}, \\\n\0end"s;
  level["PlayerName"] = "\xF0\x9F\x8E\xB5 \xE3\x81\x82";
  level["x"] = TextNumber(1e-5f);
  level["m"] = 1;

  const std::string text = WriteJson(level);
  Json back;
  std::string error;
  ASSERT_TRUE(ParseJson(text, back, error)) << error;
  EXPECT_EQ(back, level);
  EXPECT_EQ(back.size(), 4u);
  EXPECT_EQ(back.begin().key(), "SceneName");
}

TEST(WriteJson, WritesCompactOrIndented) {
  // A braced list whose entries are all pairs starting with a string becomes an object, while {1,
  // 2} becomes an array.
  const Json value = {{"x", TextNumber(0.5f)}, {"list", {1, 2}}};
  EXPECT_EQ(WriteJson(value), R"({"x":"0.5","list":[1,2]})");
  EXPECT_EQ(WriteJson(value, 2), "{\n  \"x\": \"0.5\",\n  \"list\": [\n    1,\n    2\n  ]\n}");
}

TEST(TextNumber, IsAStringInTheWrittenForm) {
  // Negative zero loses its sign, one third is cut to seven digits, and 12345678 is rounded and
  // moves to exponent form.
  const Json values[] = {TextNumber(-0.0f), TextNumber(1.0f / 3.0f), TextNumber(12345678.0f)};
  EXPECT_EQ(WriteJson(Json::array({values[0], values[1], values[2]})),
            R"(["0","0.3333333","1.234568E+07"])");
}

}  // namespace
}  // namespace eng
