/*
 * Exercises StrictReader, which reads typed values out of a parsed document without converting
 * between types. Reading starts at Root, goes down through Object, Array, Member or At, and ends
 * in a typed read that fills an output variable and returns whether it worked. The reader keeps
 * the first error, together with the path of the value at fault, and carries on after it. Because
 * of that state, a test that expects a different error needs a fresh reader.
 */
#include "platform/json/strict_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/json/number_text.h"

namespace eng {
namespace {

// Uses EXPECT because ASSERT needs a function that returns void; a text that fails to parse marks
// the test as failed and still yields a document.
Json Parse(std::string_view text) {
  Json doc;
  std::string error;
  EXPECT_TRUE(ParseJson(text, doc, error)) << error;
  return doc;
}

enum class Kind { Int, TextNumber, String, Bool, Object, Array };

// Reads member "v" as the kind and returns what was read, as text, or the reader's error.
std::string ReadAs(Kind kind, const Json& doc) {
  // A new reader for each call, since an error kept from an earlier case would hide the result of
  // this one.
  StrictReader reader;
  const JsonView root = reader.Root(doc);
  std::string read;
  switch (kind) {
    case Kind::Int: {
      std::int32_t value = 0;
      if (reader.Int(root, "v", value)) read = std::to_string(value);
      break;
    }
    case Kind::TextNumber: {
      float value = 0.0f;
      if (reader.TextNumber(root, "v", value)) read = FormatTextNumber(value);
      break;
    }
    case Kind::String:
      reader.String(root, "v", read);
      break;
    case Kind::Bool: {
      bool value = false;
      if (reader.Bool(root, "v", value)) read = value ? "true" : "false";
      break;
    }
    case Kind::Object:
      if (reader.Object(root, "v").Present()) read = "object";
      break;
    case Kind::Array:
      if (reader.Array(root, "v").Present()) read = "array";
      break;
  }
  // The reader's state decides, so a failed read returns its error and never an empty or default
  // value.
  return reader.Ok() ? read : reader.Error();
}

struct TypeCase {
  const char* value;
  Kind kind;
  const char* result;  // the value read, or the error
};

TEST(StrictReader, ChecksTypesStrictly) {
  // An integer must be written as one: 5.0 and 5e0 are refused though their value is whole, and
  // both are quoted as 5.0 because the error shows the parsed number, not its source text. The
  // range ends at 2147483647 and -2147483648. Numbers kept as text must be strings, so a bare 0.5
  // is refused there.
  const TypeCase cases[] = {
      {"5", Kind::Int, "5"},
      {"-5", Kind::Int, "-5"},
      {"-0", Kind::Int, "0"},
      {"2147483647", Kind::Int, "2147483647"},
      {"-2147483648", Kind::Int, "-2147483648"},
      {"2147483648", Kind::Int, "v: expected a 32-bit integer, got integer 2147483648"},
      {"-2147483649", Kind::Int, "v: expected a 32-bit integer, got integer -2147483649"},
      {"18446744073709551615", Kind::Int,
       "v: expected a 32-bit integer, got integer 18446744073709551615"},
      {"5.0", Kind::Int, "v: expected an integer, got number 5.0"},
      {"5e0", Kind::Int, "v: expected an integer, got number 5.0"},
      {"\"5\"", Kind::Int, "v: expected an integer, got string \"5\""},
      {"true", Kind::Int, "v: expected an integer, got boolean true"},
      {"null", Kind::Int, "v: expected an integer, got null"},
      {"\"0.5\"", Kind::TextNumber, "0.5"},
      {"\"-3\"", Kind::TextNumber, "-3"},
      {"\"1E-05\"", Kind::TextNumber, "1E-05"},
      {"5", Kind::TextNumber, "v: expected a text number, got integer 5"},
      {"0.5", Kind::TextNumber, "v: expected a text number, got number 0.5"},
      {"\"\"", Kind::TextNumber, "v: expected a text number, got string \"\""},
      {"\"0x1A\"", Kind::TextNumber, "v: expected a text number, got string \"0x1A\""},
      {"\"nan\"", Kind::TextNumber, "v: expected a text number, got string \"nan\""},
      {"[\"1\"]", Kind::TextNumber, "v: expected a text number, got array"},
      {"\"a\\\"b\"", Kind::String, "a\"b"},
      {"5", Kind::String, "v: expected a string, got integer 5"},
      {"false", Kind::Bool, "false"},
      {"1", Kind::Bool, "v: expected a boolean, got integer 1"},
      {"{}", Kind::Object, "object"},
      {"[]", Kind::Object, "v: expected an object, got array"},
      {"[]", Kind::Array, "array"},
      {"{}", Kind::Array, "v: expected an array, got object"},
  };
  for (const TypeCase& c : cases) {
    const Json doc = Parse(std::string("{\"v\":") + c.value + "}");
    EXPECT_EQ(ReadAs(c.kind, doc), c.result) << c.value;
  }
}

TEST(StrictReader, QuotesLongAndHostileTextsSafely) {
  const Json doc = {{"v", std::string(100, 'a') + "\n"}};
  const std::string error = ReadAs(Kind::Int, doc);
  // The quoted value is cut after 40 characters, the opening quote and 39 letters, and the dots
  // follow. The newline at the end of the text is never reached.
  EXPECT_EQ(error, "v: expected an integer, got string \"" + std::string(39, 'a') + "...");

  // Once written as JSON, the opening quote and the escaped quote take 3 bytes and the letters 36,
  // so the two-byte character fills bytes 40 and 41 and straddles the cut.
  const Json multibyte = {{"v", "\"" + std::string(36, 'a') + "\xC3\xA9"}};
  // The cut falls inside "é", so the whole character goes.
  EXPECT_EQ(ReadAs(Kind::Int, multibyte),
            "v: expected an integer, got string \"\\\"" + std::string(36, 'a') + "...");
}

TEST(StrictReader, ErrorsQuotingTheDocumentStayOneLine) {
  // The escape in the text becomes a real newline in the member's name, which would split the
  // error in two if it were copied as it is. The error shows it as \x0A.
  const Json doc = Json::parse("{\"a\\nb\": 1}");
  StrictReader reader;
  const JsonView root = reader.Root(doc);
  reader.Fail(root, "unexpected member \"" + doc.begin().key() + "\"");
  EXPECT_EQ(reader.Error(), "document: unexpected member \"a\\x0Ab\"");
}

TEST(StrictReader, OptionalMembersMayBeAbsentButNotWrong) {
  const Json doc = Parse(R"({"present":"text","wrong":7})");
  StrictReader reader;
  const JsonView root = reader.Root(doc);
  std::string text = "unchanged";
  // An absent optional member also returns false but sets no error and leaves the output alone.
  // Callers who must tell absent from wrong have to ask Ok() as well.
  EXPECT_FALSE(reader.String(root, "absent", text, Need::Optional));
  EXPECT_FALSE(reader.Object(root, "absentObject", Need::Optional).Present());
  EXPECT_TRUE(reader.Ok());
  EXPECT_EQ(text, "unchanged");
  EXPECT_TRUE(reader.String(root, "present", text, Need::Optional));
  EXPECT_EQ(text, "text");

  EXPECT_FALSE(reader.String(root, "wrong", text, Need::Optional));
  EXPECT_EQ(reader.Error(), "wrong: expected a string, got integer 7");

  // The first reader already holds an error and would keep it, so the required read gets its own.
  // Without the Need argument a member is required.
  StrictReader required;
  EXPECT_FALSE(required.String(required.Root(doc), "absent", text));
  EXPECT_EQ(required.Error(), "absent: missing");
}

// The shape of a level text, with the fault in the second light, whose member name is odd.
constexpr const char* kLevel = R"({"stage1":{
  "lights":{"0":{"x":"1.5","y":"-2","m":0,"rightTimes":["0.5","1"],"rightNum":[1,2]},
            "seven":{"x":"3","y":4,"m":"1"}},
  "answer":{"answerY":"2","answerX":"1","Degree":3}}})";

TEST(StrictReader, ReportsTheFirstErrorWithItsPath) {
  const Json doc = Parse(kLevel);
  StrictReader reader;
  const JsonView lights = reader.Object(reader.Object(reader.Root(doc), "stage1"), "lights");
  ASSERT_EQ(lights.Size(), 2u);
  float x = 0.0f;
  float y = 0.0f;
  std::int32_t m = 0;
  for (std::size_t i = 0; i < lights.Size(); ++i) {
    // Lights are taken by position, so the odd name "seven" does no harm and the path calls the
    // light [1].
    const JsonView light = reader.Object(reader.At(lights, i));
    reader.TextNumber(light, "x", x);
    reader.TextNumber(light, "y", y);
    reader.Int(light, "m", m);
  }
  EXPECT_FALSE(reader.Ok());
  // The second light has two faults, a bare 4 for y and a text for m. y is read first, so its
  // error is the one that stays.
  EXPECT_EQ(reader.Error(), "stage1.lights[1].y: expected a text number, got integer 4");
  // Reads after the first error still work, and the error stays the first one.
  EXPECT_EQ(x, 3.0f);
  reader.Fail(lights, "later finding");
  EXPECT_EQ(reader.Error(), "stage1.lights[1].y: expected a text number, got integer 4");
}

TEST(StrictReader, ReadsMembersByPositionAndLists) {
  const Json doc = Parse(kLevel);
  StrictReader reader;
  const JsonView stage = reader.Object(reader.Root(doc), "stage1");
  const JsonView answer = reader.Object(stage, "answer");
  float first = 0.0f;
  float second = 0.0f;
  // Positions follow the order of the text and not the names, so a caller that reads this way
  // depends on how the document was written.
  EXPECT_TRUE(reader.TextNumber(reader.At(answer, 0), first));
  EXPECT_TRUE(reader.TextNumber(reader.At(answer, 1), second));
  EXPECT_EQ(first, 2.0f);  // "answerY" comes first in this text
  EXPECT_EQ(second, 1.0f);

  const JsonView light = reader.At(reader.Object(stage, "lights"), 0);
  std::vector<float> times;
  std::vector<std::int32_t> numbers;
  EXPECT_TRUE(reader.TextNumbers(light, "rightTimes", times));
  EXPECT_TRUE(reader.Ints(light, "rightNum", numbers));
  EXPECT_EQ(times, (std::vector<float>{0.5f, 1.0f}));
  EXPECT_EQ(numbers, (std::vector<std::int32_t>{1, 2}));
  EXPECT_TRUE(reader.Ok()) << reader.Error();

  std::vector<std::int32_t> unchanged = {9};
  // The list holds texts, so the read stops at its first element and names it in the path. The
  // output keeps its old content instead of being cleared or half filled.
  EXPECT_FALSE(reader.Ints(light, "rightTimes", unchanged));
  EXPECT_EQ(unchanged, std::vector<std::int32_t>{9});
  EXPECT_EQ(reader.Error(),
            "stage1.lights[0].rightTimes[0]: expected an integer, got string \"0.5\"");
}

struct PlaceCase {
  const char* document;
  std::size_t index;
  const char* error;
};

TEST(StrictReader, RefusesBadPlaces) {
  // A position equal to the size is already out of range: two members have positions 0 and 1. A
  // root that is neither object nor array fails for its type before the position matters.
  const PlaceCase cases[] = {
      {R"({"a":1,"b":2})", 2, "[2]: no member at this position (there are 2)"},
      {R"([])", 0, "[0]: no member at this position (there are 0)"},
      {R"("text")", 0, "document: expected an object or an array, got string \"text\""},
  };
  for (const PlaceCase& c : cases) {
    const Json doc = Parse(c.document);
    StrictReader reader;
    EXPECT_FALSE(reader.At(reader.Root(doc), c.index).Present());
    EXPECT_EQ(reader.Error(), c.error);
  }
  const Json array = Parse("[1]");
  StrictReader reader;
  // Looking up by name needs an object, while At also takes arrays; the failed lookup returns a
  // view that is not present.
  EXPECT_FALSE(reader.Member(reader.Root(array), "a").Present());
  EXPECT_EQ(reader.Error(), "document: expected an object, got array");
}

}  // namespace
}  // namespace eng
