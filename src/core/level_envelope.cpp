#include "core/level_envelope.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/json/json_error_line.h"
#include "platform/json/member_split.h"
#include "platform/json/strict_reader.h"

namespace game {

namespace {

// A parsed text kept with the places of its values, so a reader of the level can name where a
// fault was written: the whole text ({"stage1": level}), or a challenge level parsed alone and
// put under its key.
struct Written {
  eng::Json document;
  eng::JsonPlaces places;
  std::string key;
  bool levelAlone = false;

  // Where a path of the document ("stage1.lights[2].x") was written.
  std::string Place(std::string_view path) const {
    if (!levelAlone) return places.AtPath(document, path);
    const auto level = document.find(key);
    if (level == document.end() || path.substr(0, key.size()) != key) return "";
    path.remove_prefix(key.size());
    return places.AtPath(*level, path);
  }
};

// Reads the level under the written text's key; its paths ("lights[2].x") are placed there.
bool TakeLevel(const std::shared_ptr<const Written>& written, LevelEnvelope& out, std::string& error) {
  const std::string& key = written->key;
  out.place = [written](std::string_view path) { return written->Place(written->key + "." + std::string(path)); };
  eng::StrictReader reader;
  reader.SetLocator([written](std::string_view path) { return written->Place(path); });
  eng::JsonView level = reader.Object(reader.Root(written->document), key);
  eng::JsonView lights = reader.Object(level, "lights");
  eng::JsonView answer = reader.Object(level, "answer");
  if (!reader.Ok()) {
    error = reader.Error();
    return false;
  }
  out.lights = *lights.Value();
  out.answer = *answer.Value();
  return true;
}

}  // namespace

bool ReadSingleLevel(std::string_view text, LevelEnvelope& out, std::string& error) {
  auto written = std::make_shared<Written>();
  written->key = "stage1";
  if (!eng::ParseJson(text, written->document, error, &written->places)) return false;
  return TakeLevel(written, out, error);
}

namespace {

// The challenge resource holds thousands of levels: it is split into its members without
// reading them, and only the level asked for is parsed.
bool SplitChallengeLevels(std::string_view text, std::vector<eng::MemberText>& members, std::string& error) {
  eng::JsonFault fault;
  if (!eng::SplitObjectMembers(text, members, fault)) {
    error = eng::JsonErrorLine(text, fault.offset, fault.what);
    return false;
  }
  std::unordered_set<std::string_view> names;
  for (const eng::MemberText& member : members) {
    if (!names.insert(member.name).second) {
      error = eng::JsonErrorLine(text, member.nameOffset, "the member \"" + member.name + "\" appears twice");
      return false;
    }
  }
  return true;
}

}  // namespace

bool ReadChallengeLevel(std::string_view text, std::string_view key, LevelEnvelope& out, std::string& error) {
  std::vector<eng::MemberText> members;
  if (!SplitChallengeLevels(text, members, error)) return false;
  const auto member = std::find_if(members.begin(), members.end(), [key](const eng::MemberText& m) { return m.name == key; });
  auto written = std::make_shared<Written>();
  written->key = std::string(key);
  written->levelAlone = true;
  written->document = eng::Json::object();
  if (member != members.end()) {
    eng::Json level;
    eng::JsonPlaces places;
    eng::JsonFault fault;
    if (!eng::ParseJson(member->value, level, fault, &places)) {
      error = eng::JsonErrorLine(text, member->valueOffset + fault.offset, fault.what);
      return false;
    }
    const eng::TextPosition start = eng::PositionOf(text, member->valueOffset);
    places.StartAt(start.line, start.column);
    written->document[std::string(key)] = std::move(level);
    written->places = std::move(places);
  }
  return TakeLevel(written, out, error);
}

std::optional<std::size_t> CountChallengeLevels(std::string_view text, std::string& error) {
  std::vector<eng::MemberText> members;
  if (!SplitChallengeLevels(text, members, error)) return std::nullopt;
  return members.size();
}

std::string ChallengeKey(std::size_t number) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "h%03zu", number);
  return digits;
}

}  // namespace game
