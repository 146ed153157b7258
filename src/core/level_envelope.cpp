#include "core/level_envelope.h"

#include <cstdio>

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

bool ReadChallengeLevel(std::string_view text, std::string_view key, LevelEnvelope& out, std::string& error) {
  eng::Json document;
  if (!eng::ParseJson(text, document, error)) return false;
  eng::StrictReader reader;
  eng::JsonView level = reader.Object(reader.Root(document), key);
  return TakeLevel(reader, level, out, error);
}

std::optional<std::size_t> CountChallengeLevels(std::string_view text, std::string& error) {
  eng::Json document;
  if (!eng::ParseJson(text, document, error)) return std::nullopt;
  if (!document.is_object()) {
    error = "the challenge levels are not a JSON object";
    return std::nullopt;
  }
  return document.size();
}

std::string ChallengeKey(std::size_t number) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "h%03zu", number);
  return digits;
}

}  // namespace game
