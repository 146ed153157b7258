#include "support/level_round_trip.h"

#include <string>
#include <vector>

#include "core/level_envelope.h"
#include "core/level_writer.h"
#include "core/note_names.h"
#include "support/fuzz_check.h"

namespace fuzz {
namespace {

std::string PlayText(const PlayLevel& level) {
  std::vector<LightOut> lights;
  for (const PlayNode& node : level.nodes) {
    LightOut light;
    light.x = node.x;
    light.y = node.y;
    light.movable = node.movable;
    light.kind = node.kind;
    light.useLayers = node.useLayers;
    if (node.kind == NodeKind::Sound) {
      light.note = node.note;
      light.hits = LightOut::Hits{node.rightTimes, node.rightNum};
    }
    lights.push_back(std::move(light));
  }
  AnswerOut answer;
  answer.x = level.answerX;
  answer.y = level.answerY;
  answer.degree = level.degree;
  return WriteLevelText(lights, answer);
}

std::string CreatorText(const CreatorLevel& level) {
  std::vector<LightOut> lights;
  for (const CreatorNode& node : level.nodes) {
    LightOut light;
    // A movable node is written at its ghost, with its own place as "canMoveRight".
    light.x = node.movable ? node.ghostX : node.x;
    light.y = node.movable ? node.ghostY : node.y;
    if (node.movable) light.canMoveRight = LightOut::Point{node.x, node.y};
    light.movable = node.movable;
    light.kind = node.kind;
    light.useLayers = node.useLayers;
    if (node.kind == NodeKind::Sound) light.note = node.note;
    lights.push_back(std::move(light));
  }
  AnswerOut answer;
  answer.x = level.answerX;
  answer.y = level.answerY;
  answer.degree = level.degree;
  answer.creator = AnswerOut::CreatorPart{level.sceneName, "", level.hasLumo};
  return WriteLevelText(lights, answer);
}

// A note name that the bank knows names its clip, and that clip's name is the same text.
void CheckNotes(const PlayLevel& level) {
  for (const PlayNode& node : level.nodes) {
    if (const auto index = NoteIndex(node.note)) Require(NoteNames()[*index] == node.note);
  }
}

}  // namespace

void CheckPlayRoundTrip(const PlayLevel& level) {
  CheckNotes(level);
  const std::string written = PlayText(level);
  LevelEnvelope envelope;
  std::string error;
  Require(ReadSingleLevel(written, envelope, error));
  const auto again = ReadPlayLevel(envelope, error);
  Require(again.has_value());
  Require(again->ExpectedPlays() == level.ExpectedPlays());
  Require(PlayText(*again) == written);
}

void CheckCreatorRoundTrip(const CreatorLevel& level) {
  const std::string written = CreatorText(level);
  LevelEnvelope envelope;
  std::string error;
  Require(ReadSingleLevel(written, envelope, error));
  const auto again = ReadCreatorLevel(envelope, error);
  Require(again.has_value());
  Require(CreatorText(*again) == written);
}

}  // namespace fuzz
