/*
 * Checks how settings are read from JSON, asked for by type and overridden from text. The first
 * tests load the shipped file and then broken input, telling one bad member, which is dropped
 * alone, from a broken document, which gives empty settings. The later ones check that a
 * wrong-typed read falls back to the default and that an override keeps to the type a key already
 * has. Error lines are counted throughout.
 */
#include "platform/storage/settings.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"
#include "storage/temp_folder.h"

namespace eng {
namespace {

using test::ErrorCapture;

TEST(Settings, TheShippedFileHoldsTheSeedKeysWithTheirTypes) {
  ErrorCapture errors;
  // The folder is a macro that the build has to define.
  Settings settings = Settings::LoadFile(std::filesystem::path(RS_TEST_DATA_DIR) / "settings.json");
  EXPECT_EQ(settings.GetString("platform", "?"), "android");
  EXPECT_EQ(settings.GetString("gameName", "?"), "ripplesong");
  EXPECT_TRUE(settings.Has("language"));
  // The default "?" differs from the stored empty text, so an absent key could not pass for an
  // empty one.
  EXPECT_EQ(settings.GetString("language", "?"), "");
  EXPECT_EQ(settings.GetString("font", "?"), "");
  EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
}

TEST(Settings, MembersOfOtherTypesAreLeftOutOneLineEach) {
  ErrorCapture errors;
  Settings settings = Settings::FromJsonText(R"({
    "appId": "app-7", "frames": 60, "negative": -2147483648, "debug": true,
    "ratio": 0.5, "big": 2147483648, "list": [1], "nested": {"a": 1}, "none": null
  })");
  EXPECT_EQ(settings.GetString("appId", ""), "app-7");
  EXPECT_EQ(settings.GetInt("frames", 0), 60);
  EXPECT_EQ(settings.GetInt("negative", 0), -2147483648);
  EXPECT_TRUE(settings.GetBool("debug", false));
  for (const char* key : {"ratio", "big", "list", "nested", "none"}) EXPECT_FALSE(settings.Has(key)) << key;
  // Integers are limited to 32 bits: -2147483648 just fits, while 2147483648 is one too large.
  // With the fraction, the list, the object and the null that makes five lines.
  EXPECT_EQ(errors.lines.size(), 5u);
}

TEST(Settings, ABadMemberIsLeftOutAloneWithItsOwnReason) {
  struct Case {
    const char* what;
    std::string member;
    const char* reason;
    // Most rows share this place; only the duplicate, whose second member is on the next line,
    // gives its own.
    const char* place = "'bad' in mine.json (line 2, column 2)";
  };
  const Case cases[] = {
      {"too deep", "\"bad\": " + std::string(300, '[') + std::string(300, ']'), "line 2, column 265: nesting deeper"},
      {"beyond a double", "\"bad\": 1e400", "line 2, column 9: number out of range"},
      {"not UTF-8", "\"bad\": \"\xC3\x28\"", "ill-formed UTF-8"},
      {"broken inside", "\"bad\": [1,,2]", "line 2, column 12: syntax error"},
      {"named twice", "\"bad\": 1,\n \"bad\": 2", "appears twice", "'bad' in mine.json (line 3, column 2)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ErrorCapture errors;
    // The newline and single space before the member fix the columns expected above; changing this
    // text shifts them.
    const std::string text = "{\"before\": \"kept\",\n " + c.member + ",\n \"after\": 7}";
    Settings settings = Settings::FromJsonText(text, "mine.json");
    EXPECT_EQ(settings.GetString("before", ""), "kept");
    EXPECT_EQ(settings.GetInt("after", 0), 7);
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find(c.place), std::string::npos) << errors.lines[0];
    EXPECT_NE(errors.lines[0].find(c.reason), std::string::npos) << errors.lines[0];
  }
  ErrorCapture errors;
  Settings twice = Settings::FromJsonText(R"({"bad": 1, "bad": 2})");
  EXPECT_EQ(twice.GetInt("bad", 0), 1) << "the first of two members of one name stays";
}

TEST(Settings, TextThatIsNotAnObjectGivesEmptySettingsAndOneLine) {
  // Several texts hold a readable "a" before the point where they break, and none of it may be
  // kept. The explicit length 10 keeps the zero byte and the "zz" after it in the string, where a
  // plain literal would end at the zero.
  for (std::string text : {std::string(""), std::string("[1, 2]"), std::string("{\"a\": 1"), std::string("\"text\""),
                           std::string("{\"a\": \"\xFF\"}"), std::string("{\"a\":1}\0zz", 10),
                           std::string("{\"a\": [1, 2}"), std::string("{\"a\": 1,}"), std::string("{\"\\x\": 1}")}) {
    SCOPED_TRACE(text);
    ErrorCapture errors;
    Settings settings = Settings::FromJsonText(text);
    EXPECT_FALSE(settings.Has("a"));
    EXPECT_EQ(errors.lines.size(), 1u);
  }
  ErrorCapture errors;
  Settings missing = Settings::LoadFile("/nonexistent/settings.json");
  EXPECT_EQ(missing.GetInt("anything", 4), 4);
  EXPECT_EQ(errors.lines.size(), 1u);
}

TEST(Settings, AskingForTheWrongTypeGivesTheDefaultAndLogsOncePerKey) {
  Settings settings = Settings::FromJsonText(R"({"platform": "iphone", "frames": 60, "debug": false})");
  ErrorCapture errors;
  EXPECT_EQ(settings.GetInt("platform", 7), 7);
  EXPECT_EQ(settings.GetInt("platform", 8), 8);
  EXPECT_FALSE(settings.GetBool("platform", false));
  // Three wrong reads of "platform", by two different types, share one line. "frames" and "debug"
  // then add one each, which gives the three below.
  EXPECT_EQ(errors.lines.size(), 1u) << "one line for the key, however often it is asked";
  EXPECT_EQ(settings.GetString("frames", "x"), "x");
  EXPECT_EQ(settings.GetInt("debug", 3), 3);
  EXPECT_EQ(errors.lines.size(), 3u);
  EXPECT_EQ(settings.GetInt("absent", 9), 9);
  EXPECT_EQ(errors.lines.size(), 3u) << "an absent key is not an error";
}

TEST(Settings, OverridesFollowTheTypeTheKeyHas) {
  struct Case {
    const char* key;
    const char* value;
    bool accepted;
  };
  // An integer takes plain decimal digits with an optional minus, within 32 bits, so "12.5",
  // "0x10" and 99999999999 fail. A boolean refuses "yes". Text takes anything, even an empty
  // value, but an empty key is refused.
  const Case cases[] = {
      {"frames", "30", true},    {"frames", "-4", true},      {"frames", "12.5", false},
      {"frames", "", false},     {"frames", "99999999999", false}, {"frames", "0x10", false},
      {"debug", "true", true},   {"debug", "yes", false},     {"platform", "other", true},
      {"platform", "", true},    {"platform", "42", true},    {"", "x", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    // Built anew for each row so that an accepted override cannot leak into the next.
    Settings settings = Settings::FromJsonText(R"({"platform": "android", "frames": 60, "debug": false})");
    ErrorCapture errors;
    EXPECT_EQ(settings.Override(c.key, c.value), c.accepted);
    EXPECT_EQ(errors.lines.size(), c.accepted ? 0u : 1u);
    if (!c.accepted) {
      EXPECT_EQ(settings.GetInt("frames", 0), 60) << "a refused override changes nothing";
      // The default is the opposite of the stored value, so false here proves the key is still
      // present.
      EXPECT_FALSE(settings.GetBool("debug", true));
      EXPECT_EQ(settings.GetString("platform", ""), "android");
    }
  }
  Settings settings = Settings::FromJsonText(R"({"frames": 60, "platform": "android"})");
  settings.Override("frames", "30");
  settings.Override("platform", "42");
  EXPECT_EQ(settings.GetInt("frames", 0), 30);
  EXPECT_EQ(settings.GetString("platform", ""), "42") << "a text setting stays text";
}

TEST(Settings, ANewKeyTakesTheTypeItsTextReadsAs) {
  // With no earlier type to follow, the whole text decides: "-12" becomes an integer, but "12
  // apples" stays text because only its start is a number.
  Settings settings;
  settings.Override("fast", "false");
  settings.Override("count", "-12");
  settings.Override("name", "12 apples");
  EXPECT_FALSE(settings.GetBool("fast", true));
  EXPECT_EQ(settings.GetInt("count", 0), -12);
  EXPECT_EQ(settings.GetString("name", ""), "12 apples");
}

}  // namespace
}  // namespace eng
