/*
 * Turns a level's "lights" and "answer" into a PlayLevel through one strict reader, whose error
 * state decides at the end whether the caller gets the whole level or nothing. ReadEntry appends
 * one node per light of a known kind, and a level without expected notes is turned down last.
 */
#include "core/play_level.h"

#include "platform/json/strict_reader.h"

namespace game {

namespace {

void ReadEntry(eng::StrictReader& reader, const eng::JsonView& entry, PlayLevel& out) {
  PlayNode node;
  reader.TextNumber(entry, "x", node.x);
  reader.TextNumber(entry, "y", node.y);
  const auto kind = ReadKindAndLayers(reader, entry, out.leftOut);
  // An entry without a usable kind adds no node but does not stop the loop by itself;
  // ReadKindAndLayers was given leftOut to note it.
  if (!kind) return;
  node.kind = kind->kind;
  node.useLayers = kind->useLayers;
  int movable = 0;
  reader.Int(entry, "m", movable);
  // Only the value 1 makes a node movable; 0, 2 or -1 leave it fixed.
  node.movable = movable == 1;
  // Other kinds keep an empty rightTimes and so add nothing to ExpectedPlays.
  if (node.kind == NodeKind::Sound) {
    reader.String(entry, "a", node.note);
    reader.TextNumbers(entry, "rightTimes", node.rightTimes);
    reader.Ints(entry, "rightNum", node.rightNum);
  }
  out.nodes.push_back(std::move(node));
}

}  // namespace

std::size_t PlayLevel::ExpectedPlays() const {
  std::size_t plays = 0;
  // Each right time is one play: two sound nodes with 2 and 3 times give 5.
  for (const PlayNode& node : nodes) plays += node.rightTimes.size();
  return plays;
}

std::optional<PlayLevel> ReadPlayLevel(const LevelEnvelope& level, std::string& error) {
  // One document, so that errors name their place ("lights[2].tm").
  const eng::Json document = {{"lights", level.lights}, {"answer", level.answer}};
  eng::StrictReader reader;
  if (level.place) reader.SetLocator(level.place);
  PlayLevel out;
  const eng::JsonView root = reader.Root(document);
  const eng::JsonView answer = reader.Object(root, "answer");
  reader.TextNumber(reader.At(answer, 0), out.answerX);
  reader.TextNumber(reader.At(answer, 1), out.answerY);
  reader.Int(answer, "Degree", out.degree);
  const eng::JsonView lights = reader.Object(root, "lights");
  // Stops at the first entry that puts the reader in error, so no further nodes are built from a
  // bad text.
  for (std::size_t i = 0; i < lights.Size() && reader.Ok(); ++i)
    ReadEntry(reader, reader.Object(reader.At(lights, i)), out);
  if (!reader.Ok()) {
    error = reader.Error();
    return std::nullopt;
  }
  if (out.ExpectedPlays() == 0) {
    error = "the level expects no note";
    return std::nullopt;
  }
  return out;
}

}  // namespace game
