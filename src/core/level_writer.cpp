/*
 * Builds a level as a JSON tree and prints it as text. WriteLevelText nests the output of
 * LightJson and AnswerJson under the fixed key "stage1", the same key that the single-level reader
 * asks for, so the two must change together.
 */
#include "core/level_writer.h"

#include "platform/json/writer.h"

namespace game {

namespace {

// An optional part that is not set gets no key at all, rather than a null value. Flags such as "m"
// are written as the numbers 1 and 0, not as JSON booleans.
eng::Json LightJson(const LightOut& light) {
  eng::Json entry = eng::Json::object();
  entry["x"] = eng::TextNumber(light.x);
  entry["y"] = eng::TextNumber(light.y);
  if (light.canMoveRight) {
    entry["canMoveRightX"] = eng::TextNumber(light.canMoveRight->x);
    entry["canMoveRightY"] = eng::TextNumber(light.canMoveRight->y);
  }
  entry["m"] = light.movable ? 1 : 0;
  if (light.note) entry["a"] = *light.note;
  entry["ty"] = std::string(LevelTypeOf(light.kind));
  entry["tm"] = light.useLayers;
  if (light.hits) {
    // The array exists before the loop, so a hit record without times still writes an empty
    // "rightTimes".
    eng::Json times = eng::Json::array();
    for (float t : light.hits->times) times.push_back(eng::TextNumber(t));
    entry["rightTimes"] = std::move(times);
    entry["rightNum"] = light.hits->numbers;
  }
  return entry;
}

eng::Json AnswerJson(const AnswerOut& answer) {
  eng::Json out = eng::Json::object();
  out["answerX"] = eng::TextNumber(answer.x);
  out["answerY"] = eng::TextNumber(answer.y);
  out["Degree"] = answer.degree;
  if (answer.creator) {
    out["SceneName"] = answer.creator->sceneName;
    out["PlayerName"] = answer.creator->playerName;
    out["hasLumo"] = answer.creator->hasLumo ? 1 : 0;
  }
  return out;
}

}  // namespace

std::string WriteLevelText(const std::vector<LightOut>& lights, const AnswerOut& answer) {
  // Starting from an object keeps "lights" as {} for a level without nodes, where a default JSON
  // value could print as null.
  eng::Json entries = eng::Json::object();
  for (std::size_t i = 0; i < lights.size(); ++i) entries[std::to_string(i)] = LightJson(lights[i]);
  eng::Json level = eng::Json::object();
  level["lights"] = std::move(entries);
  level["answer"] = AnswerJson(answer);
  eng::Json text = eng::Json::object();
  text["stage1"] = std::move(level);
  return eng::WriteJson(text);
}

}  // namespace game
