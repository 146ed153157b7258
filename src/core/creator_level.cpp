/*
 * Turns a level's answer and lights into a CreatorLevel through one strict reader. The answer's
 * fields come first, then one node per light. The reader carries the error state across all these
 * reads, so a failure anywhere yields no level at all, not a partial one.
 */
#include "core/creator_level.h"

#include "platform/json/strict_reader.h"

namespace game {

namespace {

void ReadEntry(eng::StrictReader& reader, const eng::JsonView& entry, CreatorLevel& out) {
  CreatorNode node;
  int movable = 0;
  // Read first because it decides which keys hold the node's position. Only 1 means movable.
  if (!reader.Int(entry, "m", movable)) return;
  node.movable = movable == 1;
  // With "m" 1, "canMoveRightX" 3 and "x" -2, the node gets x = 3 here and ghostX = -2 below.
  reader.TextNumber(entry, node.movable ? "canMoveRightX" : "x", node.x);
  reader.TextNumber(entry, node.movable ? "canMoveRightY" : "y", node.y);
  const auto kind = ReadKindAndLayers(reader, entry, out.leftOut);
  // An entry without a usable kind adds no node; the loop goes on with the next one while the
  // reader is still Ok.
  if (!kind) return;
  node.kind = kind->kind;
  node.useLayers = kind->useLayers;
  if (node.kind == NodeKind::Sound) reader.String(entry, "a", node.note);
  if (node.movable) {
    reader.TextNumber(entry, "x", node.ghostX);
    reader.TextNumber(entry, "y", node.ghostY);
  }
  out.nodes.push_back(std::move(node));
}

}  // namespace

std::optional<CreatorLevel> ReadCreatorLevel(const LevelEnvelope& level, std::string& error) {
  const eng::Json document = {{"lights", level.lights}, {"answer", level.answer}};
  eng::StrictReader reader;
  if (level.place) reader.SetLocator(level.place);
  CreatorLevel out;
  const eng::JsonView root = reader.Root(document);
  const eng::JsonView answer = reader.Object(root, "answer");
  reader.Int(answer, "Degree", out.degree);
  reader.String(answer, "SceneName", out.sceneName);
  int hasLumo = 0;
  reader.Int(answer, "hasLumo", hasLumo);
  out.hasLumo = hasLumo == 1;
  if (out.hasLumo) {
    reader.TextNumber(answer, "answerX", out.answerX);
    reader.TextNumber(answer, "answerY", out.answerY);
  }
  const eng::JsonView lights = reader.Object(root, "lights");
  for (std::size_t i = 0; i < lights.Size() && reader.Ok(); ++i)
    ReadEntry(reader, reader.Object(reader.At(lights, i)), out);
  if (!reader.Ok()) {
    error = reader.Error();
    return std::nullopt;
  }
  return out;
}

}  // namespace game
