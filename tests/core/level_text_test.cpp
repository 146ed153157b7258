/*
 * Checks level text in both directions: readers turn it into play or creator levels, and
 * WriteLevelText makes it from lights and an answer. Reading has two steps: ReadSingleLevel or
 * ReadChallengeLevel finds the level and fills a LevelEnvelope, then ReadPlayLevel or
 * ReadCreatorLevel checks and converts its content. Both steps report through an error string, and
 * the second needs an envelope the first has accepted. kExport ties the directions together, as
 * input of reader tests and as the exact output expected of the writer.
 */
#include <gtest/gtest.h>

#include "core/creator_level.h"
#include "core/level_envelope.h"
#include "core/level_writer.h"
#include "core/play_level.h"

namespace game {

namespace {

// The writer's output is compared with this character by character, so member order, spacing and
// number style matter. Kind names differ between text and code: Normal is NodeKind::Sound and
// Repeater is NodeKind::Reflector.
const char* const kExport =
    R"({"stage1":{"lights":{"0":{"x":"1.5","y":"-2","m":0,"a":"A2#","ty":"lightDefines.Normal","tm":0,)"
    R"("rightTimes":["0","0.5"],"rightNum":[1,2]},)"
    R"("1":{"x":"3","y":"4","canMoveRightX":"5","canMoveRightY":"6","m":1,"ty":"lightDefines.Repeater","tm":2}},)"
    R"("answer":{"answerX":"0.25","answerY":"-1","Degree":2,"SceneName":"Mine","PlayerName":"Me","hasLumo":1}}})";

// errorOut is written on success too, so the returned level, not the error text, tells whether
// reading worked.
std::optional<PlayLevel> Play(const std::string& text, std::string* errorOut = nullptr) {
  LevelEnvelope level;
  std::string error;
  std::optional<PlayLevel> out;
  if (ReadSingleLevel(text, level, error)) out = ReadPlayLevel(level, error);
  if (errorOut) *errorOut = error;
  return out;
}

// Drops the reason for a refusal; an empty result stands for a failure of either step.
std::optional<CreatorLevel> Creator(const std::string& text) {
  LevelEnvelope level;
  std::string error;
  if (!ReadSingleLevel(text, level, error)) return std::nullopt;
  return ReadCreatorLevel(level, error);
}

TEST(LevelText, PlayReaderTakesAnExport) {
  const auto level = Play(kExport);
  ASSERT_TRUE(level);
  EXPECT_FLOAT_EQ(level->answerX, 0.25f);
  EXPECT_FLOAT_EQ(level->answerY, -1);
  EXPECT_EQ(level->degree, 2);
  ASSERT_EQ(level->nodes.size(), 2u);
  const PlayNode& sound = level->nodes[0];
  EXPECT_EQ(sound.kind, NodeKind::Sound);
  EXPECT_EQ(sound.note, "A2#");
  EXPECT_EQ(sound.rightTimes, (std::vector<float>{0, 0.5f}));
  EXPECT_EQ(sound.rightNum, (std::vector<int>{1, 2}));
  const PlayNode& reflector = level->nodes[1];
  EXPECT_EQ(reflector.kind, NodeKind::Reflector);
  EXPECT_EQ(reflector.useLayers, 2);
  EXPECT_TRUE(reflector.movable);
  EXPECT_FLOAT_EQ(reflector.x, 3) << "play starts a movable node at its ghost's position";
  EXPECT_EQ(level->ExpectedPlays(), 2u);
}

TEST(LevelText, CreatorReaderPlacesMovableNodesWhereTheyBelong) {
  const auto level = Creator(kExport);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->sceneName, "Mine");
  EXPECT_TRUE(level->hasLumo);
  EXPECT_FLOAT_EQ(level->answerX, 0.25f);
  ASSERT_EQ(level->nodes.size(), 2u);
  // The creator takes x 5 from canMoveRightX and the ghost's 3 from x, where Play gives the same
  // node x 3.
  EXPECT_FLOAT_EQ(level->nodes[1].x, 5);
  EXPECT_FLOAT_EQ(level->nodes[1].ghostX, 3);
}

TEST(LevelText, MemberNamesOfLightsAreIgnoredAndTheAnswerIsPositional) {
  std::string renamed = kExport;
  renamed.replace(renamed.find("\"0\":"), 4, "\"first\":");
  const auto a = Play(kExport), b = Play(renamed);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->nodes.size(), b->nodes.size());
  EXPECT_FLOAT_EQ(b->nodes[0].x, 1.5f);

  std::string swapped = kExport;
  // 31 is the length of the replaced pair of members; the rest of the answer keeps its place.
  swapped.replace(swapped.find(R"("answerX":"0.25","answerY":"-1")"), 31, R"("answerY":"-1","answerX":"0.25")");
  const auto play = Play(swapped);
  ASSERT_TRUE(play);
  EXPECT_FLOAT_EQ(play->answerX, -1) << "play takes the first two members by position";
  const auto creator = Creator(swapped);
  ASSERT_TRUE(creator);
  EXPECT_FLOAT_EQ(creator->answerX, 0.25f) << "the creator reads them by name";
}

TEST(LevelText, RefusesWrongTypesAndMissingParts) {
  // Each pair is applied to a fresh copy of kExport. Coordinates and times are texts with a
  // decimal point, while tm, Degree and rightNum hold JSON integers, so 0.0 is refused as well as
  // "0". A sound node without its note or its times is refused too.
  const std::pair<std::string, std::string> edits[] = {
      {R"("x":"1.5")", R"("x":1.5)"},
      {R"("x":"1.5")", R"("x":"1,5")"},
      {R"("tm":0)", R"("tm":"0")"},
      {R"("tm":0)", R"("tm":0.0)"},
      {R"("rightNum":[1,2])", R"("rightNum":["1","2"])"},
      {R"("rightTimes":["0","0.5"],)", ""},
      {R"("a":"A2#",)", ""},
      {R"("Degree":2)", R"("Degree":"2")"},
      {R"({"stage1":)", R"({"stage2":)"},
  };
  for (const auto& [from, to] : edits) {
    std::string text = kExport;
    // from must occur in kExport exactly as written; otherwise find returns npos and replace
    // throws.
    text.replace(text.find(from), from.size(), to);
    std::string error;
    EXPECT_FALSE(Play(text, &error)) << to;
    EXPECT_FALSE(error.empty()) << to;
  }
  std::string error;
  EXPECT_FALSE(Play("{\"stage1\":", &error));
  EXPECT_FALSE(error.empty());
}

// A refusal names the path and where it was written: in a pasted text, and in the whole
// challenge resource for one of its levels.
TEST(LevelText, RefusalsNameThePlaceInTheText) {
  const std::string pasted =
      "{\"stage1\": {\"lights\": {\n  \"0\": {\"x\": \"1\", \"y\": 2, \"m\": 0}},\n"
      " \"answer\": {\"answerX\": \"0\", \"answerY\": \"0\", \"Degree\": 1}}}";
  std::string error;
  EXPECT_FALSE(Play(pasted, &error));
  // Lines and columns count from 1, and the place is where the wrong value starts.
  EXPECT_EQ(error, "lights[0].y (line 2, column 24): expected a text number, got integer 2");
  EXPECT_FALSE(Play("{\"stage1\":\n {\"lights\": {}}}", &error));
  // A missing member has no place of its own, so the position is that of the object that should
  // hold it: the brace after the line break.
  EXPECT_EQ(error, "stage1.answer (line 2, column 2): missing");

  const std::string resource = "{\"h001\": {\"lights\": {}, \"answer\": {}},\n \"h002\": {\"lights\": {\"0\":\n"
                               "   {\"x\": \"0\", \"y\": \"0\", \"ty\": \"lightDefines.Normal\", \"tm\": \"1\"}},\n"
                               " \"answer\": {\"answerX\": \"0\", \"answerY\": \"0\", \"Degree\": 1}}}";
  LevelEnvelope level;
  ASSERT_TRUE(ReadChallengeLevel(resource, "h002", level, error)) << error;
  EXPECT_FALSE(ReadPlayLevel(level, error));
  EXPECT_EQ(error, "lights[0].tm (line 3, column 60): expected an integer, got string \"1\"");
}

TEST(LevelText, UnknownKindsAndLayerCountsAreLeftOutAndNamed) {
  // Light 1 has no note or hits either, which would refuse the level if the light were kept; its 4
  // layers leave it out before that matters.
  const std::string text =
      R"({"stage1":{"lights":{"0":{"x":"0","y":"0","ty":"lightDefines.Weaver"},)"
      R"("1":{"x":"0","y":"0","ty":"lightDefines.Normal","tm":4},)"
      R"("2":{"x":"1","y":"1","m":0,"a":"C5","ty":"lightDefines.Normal","tm":1,"rightTimes":["0"],"rightNum":[1]}},)"
      R"("answer":{"answerX":"0","answerY":"0","Degree":1}}})";
  const auto level = Play(text);
  ASSERT_TRUE(level);
  ASSERT_EQ(level->nodes.size(), 1u);
  EXPECT_EQ(level->nodes[0].useLayers, 1);
  EXPECT_EQ(level->leftOut.Line("h009"),
            "level h009: 2 entries of no known kind or layer count left out: lights[0] (kind \"lightDefines.Weaver\"), "
            "lights[1] (4 use layers)");
}

TEST(LevelText, APlayableLevelMustExpectANote) {
  // The only light is a Silencer without hits, so the level has nothing to play.
  const std::string drafted =
      R"({"stage1":{"lights":{"0":{"x":"0","y":"0","m":0,"ty":"lightDefines.Silencer","tm":0}},)"
      R"("answer":{"answerX":"0","answerY":"0","Degree":1}}})";
  std::string error;
  EXPECT_FALSE(Play(drafted, &error));
  EXPECT_NE(error.find("no note"), std::string::npos);
}

TEST(LevelText, EndlessTextsDoNotRebuildInTheCreator) {
  // The answer has no SceneName, PlayerName or hasLumo; play does without them, the creator reader
  // refuses the text.
  const std::string endless =
      R"({"stage1":{"lights":{"0":{"x":"0","y":"0","m":0,"a":"C5","ty":"lightDefines.Normal","tm":0,)"
      R"("rightTimes":["0"],"rightNum":[1]}},"answer":{"answerX":"0","answerY":"0","Degree":1}}})";
  EXPECT_TRUE(Play(endless));
  EXPECT_FALSE(Creator(endless));
}

TEST(LevelWriter, WritesTheExportProfileAndReadsItBack) {
  // The kind stays at its default and comes out as Normal. The reflector's note and hits are not
  // set, so their members are left out of the text.
  LightOut sound;
  sound.x = 1.5f;
  sound.y = -2;
  sound.note = "A2#";
  sound.hits = LightOut::Hits{{0, 0.5f}, {1, 2}};
  LightOut reflector;
  reflector.x = 3;
  reflector.y = 4;
  reflector.canMoveRight = LightOut::Point{5, 6};
  reflector.movable = true;
  reflector.kind = NodeKind::Reflector;
  reflector.useLayers = 2;
  AnswerOut answer{0.25f, -1, 2, AnswerOut::CreatorPart{"Mine", "Me", true}};
  EXPECT_EQ(WriteLevelText({sound, reflector}, answer), kExport);
}

TEST(LevelWriter, EscapesFreeTextsAndRoundTripsThem) {
  LightOut sound;
  sound.note = "C4";
  // Times are written so that they read back as the same float, with an exponent for 1E-05.
  sound.hits = LightOut::Hits{{0.3333333f, 1E-05f}, {1, 1}};
  AnswerOut answer{0, 0, 1, AnswerOut::CreatorPart{"say \"hi\" \\ now", "名字", true}};
  const std::string text = WriteLevelText({sound}, answer);
  EXPECT_NE(text.find(R"("SceneName":"say \"hi\" \\ now")"), std::string::npos) << text;
  EXPECT_NE(text.find(R"(["0.3333333","1E-05"])"), std::string::npos) << text;
  const auto creator = Creator(text);
  ASSERT_TRUE(creator);
  EXPECT_EQ(creator->sceneName, "say \"hi\" \\ now");
  const auto play = Play(text);
  ASSERT_TRUE(play);
  EXPECT_EQ(play->nodes[0].rightTimes, (std::vector<float>{0.3333333f, 1E-05f}));
}

TEST(LevelWriter, DraftWithoutMarkerWritesZeroAnswer) {
  LightOut muffler;
  muffler.kind = NodeKind::Muffler;
  AnswerOut answer{0, 0, 3, AnswerOut::CreatorPart{"", "", false}};
  // The Muffler kind is written as Silencer, and hasLumo false becomes 0.
  EXPECT_EQ(WriteLevelText({muffler}, answer),
            R"({"stage1":{"lights":{"0":{"x":"0","y":"0","m":0,"ty":"lightDefines.Silencer","tm":0}},)"
            R"("answer":{"answerX":"0","answerY":"0","Degree":3,"SceneName":"","PlayerName":"","hasLumo":0}}})");
}

TEST(ChallengeLevels, KeysCountAndLookUp) {
  // Keys are padded to three digits and grow past that: 12 gives h012, 1234 gives h1234 uncut.
  EXPECT_EQ(ChallengeKey(1), "h001");
  EXPECT_EQ(ChallengeKey(12), "h012");
  EXPECT_EQ(ChallengeKey(1234), "h1234");
  const std::string resource = R"({"h001":{"lights":{},"answer":{}},"h002":{"lights":{},"answer":{"Degree":1}}})";
  std::string error;
  EXPECT_EQ(CountChallengeLevels(resource, error), 2u);
  LevelEnvelope level;
  ASSERT_TRUE(ReadChallengeLevel(resource, "h002", level, error));
  EXPECT_EQ(level.answer["Degree"], 1);
  EXPECT_FALSE(ReadChallengeLevel(resource, "h003", level, error));
  // The resource has to be an object; a JSON array is refused.
  EXPECT_FALSE(CountChallengeLevels("[1]", error));
}

// Levels are read one by one: a broken level refuses itself alone, with its place in the
// whole resource; a level name used twice refuses the resource.
TEST(ChallengeLevels, ABrokenLevelRefusesItselfAloneAndANameTwiceTheWhole) {
  const std::string resource = "{\"h001\":{\"lights\":{},\"answer\":{}},\n \"h002\":{\"lights\":{,}}}";
  std::string error;
  // Counting still includes h002, although its content is not valid JSON.
  EXPECT_EQ(CountChallengeLevels(resource, error), 2u);
  LevelEnvelope level;
  EXPECT_TRUE(ReadChallengeLevel(resource, "h001", level, error)) << error;
  EXPECT_FALSE(ReadChallengeLevel(resource, "h002", level, error));
  // Column 20 is the stray comma just after the opening brace of lights.
  EXPECT_NE(error.find("line 2, column 20"), std::string::npos) << error;
  const std::string twice = R"({"h001":{"lights":{},"answer":{}},"h001":{"lights":{},"answer":{}}})";
  EXPECT_FALSE(CountChallengeLevels(twice, error));
  EXPECT_NE(error.find("\"h001\" appears twice"), std::string::npos) << error;
  EXPECT_FALSE(ReadChallengeLevel(twice, "h001", level, error));
}

}  // namespace

}  // namespace game
