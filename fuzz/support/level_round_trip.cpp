/*
 * Writes an already read level back to text, reads that text again and traps on a difference. Both
 * checks take the same path: fill LightOut and AnswerOut from the level, call WriteLevelText,
 * parse the text with ReadSingleLevel and the matching level reader, then write the result a
 * second time. The levels are compared through those two texts, so a field added to a level is
 * covered once PlayText or CreatorText copies it.
 */
#include "support/level_round_trip.h"

#include <string>
#include <vector>

#include "core/level_envelope.h"
#include "core/level_writer.h"
#include "core/note_names.h"
#include "support/fuzz_check.h"

namespace fuzz {
namespace {

std::string PlayText(const game::PlayLevel& level) {
  std::vector<game::LightOut> lights;
  for (const game::PlayNode& node : level.nodes) {
    game::LightOut light;
    light.x = node.x;
    light.y = node.y;
    light.movable = node.movable;
    light.kind = node.kind;
    light.useLayers = node.useLayers;
    // A node of another kind keeps LightOut's own defaults for note and hits.
    if (node.kind == game::NodeKind::Sound) {
      light.note = node.note;
      light.hits = game::LightOut::Hits{node.rightTimes, node.rightNum};
    }
    lights.push_back(std::move(light));
  }
  game::AnswerOut answer;
  answer.x = level.answerX;
  answer.y = level.answerY;
  answer.degree = level.degree;
  return game::WriteLevelText(lights, answer);
}

std::string CreatorText(const game::CreatorLevel& level) {
  std::vector<game::LightOut> lights;
  for (const game::CreatorNode& node : level.nodes) {
    game::LightOut light;
    // A movable node is written at its ghost, with its own place as "canMoveRight".
    light.x = node.movable ? node.ghostX : node.x;
    light.y = node.movable ? node.ghostY : node.y;
    // For a movable node at (1, 2) with its ghost at (3, 4), x and y become 3 and 4 and this point
    // becomes (1, 2).
    if (node.movable) light.canMoveRight = game::LightOut::Point{node.x, node.y};
    light.movable = node.movable;
    light.kind = node.kind;
    light.useLayers = node.useLayers;
    if (node.kind == game::NodeKind::Sound) light.note = node.note;
    lights.push_back(std::move(light));
  }
  game::AnswerOut answer;
  answer.x = level.answerX;
  answer.y = level.answerY;
  answer.degree = level.degree;
  // PlayText leaves this part unset; filling it in is what marks the answer as a creator level.
  answer.creator = game::AnswerOut::CreatorPart{level.sceneName, "", level.hasLumo};
  return game::WriteLevelText(lights, answer);
}

// A note name that the bank knows names its clip, and that clip's name is the same text.
void CheckNotes(const game::PlayLevel& level) {
  for (const game::PlayNode& node : level.nodes) {
    if (const auto index = game::NoteIndex(node.note)) Require(game::NoteNames()[*index] == node.note);
  }
}

}  // namespace

void CheckPlayRoundTrip(const game::PlayLevel& level) {
  CheckNotes(level);
  const std::string written = PlayText(level);
  game::LevelEnvelope envelope;
  std::string error;
  Require(game::ReadSingleLevel(written, envelope, error));
  const auto again = game::ReadPlayLevel(envelope, error);
  Require(again.has_value());
  // Compared with the level that came in, not through the text, so the expected plays must survive
  // the first write too.
  Require(again->ExpectedPlays() == level.ExpectedPlays());
  Require(PlayText(*again) == written);
}

void CheckCreatorRoundTrip(const game::CreatorLevel& level) {
  const std::string written = CreatorText(level);
  game::LevelEnvelope envelope;
  std::string error;
  Require(game::ReadSingleLevel(written, envelope, error));
  const auto again = game::ReadCreatorLevel(envelope, error);
  Require(again.has_value());
  Require(CreatorText(*again) == written);
}

}  // namespace fuzz
