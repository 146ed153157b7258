#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/json.h"
#include "platform/json/strict_reader.h"

namespace game {

// The two parts of one level: "lights" (the nodes) and "answer" (answer point and properties).
struct LevelEnvelope {
  eng::Json lights = eng::Json::object();
  eng::Json answer = eng::Json::object();
  // Where a path of the level ("lights[2].x") was written in its text; empty for a level that
  // comes from no text.
  eng::StrictReader::Locator place;
};

// A single-level text: {"stage1": {"lights": {...}, "answer": {...}}}.
bool ReadSingleLevel(std::string_view text, LevelEnvelope& out, std::string& error);

// One member of the challenge resource, named by its key ("h001").
bool ReadChallengeLevel(std::string_view text, std::string_view key, LevelEnvelope& out, std::string& error);

// The number of members of the challenge resource.
std::optional<std::size_t> CountChallengeLevels(std::string_view text, std::string& error);

// "h" and the 1-based number padded with zeros to at least three digits.
std::string ChallengeKey(std::size_t number);

}  // namespace game
