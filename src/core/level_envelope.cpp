#include "core/level_envelope.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>
#include <vector>

#include "platform/json/json_error_line.h"
#include "platform/json/member_split.h"
#include "platform/json/strict_reader.h"

namespace game {

namespace {

bool TakeLevel(eng::StrictReader& reader, const eng::JsonView& level, LevelEnvelope& out, std::string& error) {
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
  eng::Json document;
  if (!eng::ParseJson(text, document, error)) return false;
  eng::StrictReader reader;
  eng::JsonView stage = reader.Object(reader.Root(document), "stage1");
  return TakeLevel(reader, stage, out, error);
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
  eng::Json document = eng::Json::object();
  if (member != members.end()) {
    eng::Json level;
    eng::JsonFault fault;
    if (!eng::ParseJson(member->value, level, fault)) {
      error = eng::JsonErrorLine(text, member->valueOffset + fault.offset, fault.what);
      return false;
    }
    document[std::string(key)] = std::move(level);
  }
  eng::StrictReader reader;
  eng::JsonView level = reader.Object(reader.Root(document), key);
  return TakeLevel(reader, level, out, error);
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
