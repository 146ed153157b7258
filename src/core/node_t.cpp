/*
 * Builds a scene's nodes from level text in two phases. A Load method parses and checks the text
 * but keeps only its lights and answer; the matching Creat method reads those again and
 * instantiates the nodes. Play and challenge levels end in CreatSceneNode, creator levels in
 * CreatCreatorNode. Refused text is logged and leaves the stored level as it was, so a caller that
 * ignores a false result would build the previous level.
 */
#include "core/node_t.h"

#include "core/all_node_audio.h"
#include "core/all_node_template.h"
#include "core/creator_level.h"
#include "core/data_names.h"
#include "core/extend_can_move.h"
#include "core/manager_game.h"
#include "core/new_touch.h"
#include "core/node_audio.h"
#include "core/play_level.h"
#include "core/scene_seting.h"
#include "creator/creator_can_move.h"
#include "creator/get_node_use_time.h"
#include "creator/panel_creator.h"
#include "endless/endless_generator.h"
#include "platform/component_type.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/services.h"
#include "platform/world.h"
#include "platform/storage/text_safety.h"

namespace game {

namespace {

void Refuse(std::string_view what, const std::string& error) {
  eng::LogError("level text refused (" + std::string(what) + "): " + error);
}

void ReportLeftOut(std::string_view what, const LeftOutEntries& leftOut) {
  if (const std::string line = leftOut.Line(what); !line.empty()) eng::LogWarning(line);
}

std::optional<std::string> ChallengeResource() {
  auto text = eng::LoadText(resources::kNode);
  if (!text) eng::LogError("the challenge levels (text resource \"Node\") cannot be read");
  return text;
}

// The expectations sit where the note does: on the node itself without layers, on its first layer
// otherwise. The result is null if that child or its record is absent.
NewTouch* RecordForExpectations(eng::GameObject& node, int useLayers) {
  eng::GameObject* holder = useLayers == 0 ? &node : node.Find(paths::kNodeNo1);
  return holder ? holder->GetComponent<NewTouch>() : nullptr;
}

}  // namespace

// Null until the manager exists and its nodeT object is set, so callers must test the result.
NodeT* LevelLoader() {
  ManagerGame* manager = ManagerGame::Instance();
  if (!manager || !manager->nodeT) return nullptr;
  return manager->nodeT->GetComponent<NodeT>();
}

bool NodeT::LoadSceneJson(std::string_view text) {
  LevelEnvelope level;
  std::string error;
  // The second reader runs only if the first succeeds, and a failure in either one gives an empty
  // result, so a single test below covers both.
  const auto play = ReadSingleLevel(text, level, error) ? ReadPlayLevel(level, error) : std::nullopt;
  if (!play) {
    Refuse("play", error);
    return false;
  }
  ReportLeftOut("text (play)", play->leftOut);
  sceneNodes = std::move(level.lights);
  sceneAnswer = std::move(level.answer);
  return true;
}

bool NodeT::LoadCreatorJson(std::string_view text) {
  LevelEnvelope level;
  std::string error;
  const auto creator = ReadSingleLevel(text, level, error) ? ReadCreatorLevel(level, error) : std::nullopt;
  if (!creator) {
    Refuse("creator", error);
    return false;
  }
  ReportLeftOut("text (creator)", creator->leftOut);
  sceneNodes = std::move(level.lights);
  sceneAnswer = std::move(level.answer);
  return true;
}

bool NodeT::LoadOfficialSceneJson(const std::string& key) {
  const auto resource = ChallengeResource();
  if (!resource) return false;
  LevelEnvelope level;
  std::string error;
  const auto play = ReadChallengeLevel(*resource, key, level, error) ? ReadPlayLevel(level, error) : std::nullopt;
  if (!play) {
    Refuse(key, error);
    return false;
  }
  ReportLeftOut(key, play->leftOut);
  sceneNodes = std::move(level.lights);
  sceneAnswer = std::move(level.answer);
  return true;
}

std::vector<std::string> NodeT::GetOffSceneString() {
  // Cleared before the resource is read, so a failure returns an empty list and not the keys of an
  // earlier call.
  offScenes.clear();
  const auto resource = ChallengeResource();
  if (!resource) return offScenes;
  std::string error;
  const auto count = CountChallengeLevels(*resource, error);
  if (!count) {
    Refuse(resources::kNode, error);
    return offScenes;
  }
  // Keys count from 1: three levels give ChallengeKey(1), ChallengeKey(2) and ChallengeKey(3).
  for (std::size_t i = 1; i <= *count; ++i) offScenes.push_back(ChallengeKey(i));
  return offScenes;
}

eng::GameObject* NodeT::CreateNode(NodeKind kind, int useLayers, float x, float y) {
  AllNodeTemplate* bank = AllNodeTemplate::Instance();
  if (!bank) {
    eng::LogError("no node template bank to build a level from");
    return nullptr;
  }
  const eng::TemplateRef* source = bank->NodeTemplate(kind, useLayers);
  // Without a template for this kind and layer count the result is null, and both callers skip
  // that entry and carry on with the rest of the level.
  if (!source) return nullptr;
  // A node without layers goes to depth -1 and a layered one to 0, in line with the depth the node
  // components set on their first frame.
  creatNodePos = {x, y, useLayers == 0 ? -1.0f : 0.0f};
  return world().Instantiate(source->name, creatNodePos);
}

void NodeT::CreatSceneNode() {
  std::string error;
  // The stored text is read but not used up, so the same level can be built again without another
  // load.
  const auto level = ReadPlayLevel(LevelEnvelope{sceneNodes, sceneAnswer, {}}, error);
  if (!level) return Refuse("play", error);
  const eng::Vec3 answer{level->answerX, level->answerY, 0};
  ManagerGame* manager = ManagerGame::Instance();
  if (manager && manager->currentLevelName == scenes::kRand) {
    // The endless generator receives the answer point in addition to the scene registry below, not
    // in its place.
    if (EndlessGenerator* generator = EndlessGenerator::Active()) generator->SetRandperfectPoint(answer);
  }
  if (SceneSeting* registry = SceneSeting::Instance()) {
    registry->preferPoint = answer;
    registry->preferRadius = 1;
    registry->SceneDegree = level->degree;
  }
  // Nodes are only added here; ones already standing in the scene are left alone, so clearing them
  // is up to the caller.
  for (const PlayNode& entry : level->nodes) {
    eng::GameObject* node = CreateNode(entry.kind, entry.useLayers, entry.x, entry.y);
    if (!node) continue;
    if (entry.kind == NodeKind::Sound) {
      addAudio(entry.note, *node);
      // A sound node without a record still gets its clip; only the expected counts are dropped.
      if (NewTouch* record = RecordForExpectations(*node, entry.useLayers)) {
        record->rightTimes = entry.rightTimes;
        record->rightNodeNum = entry.rightNum;
      }
    }
    if (entry.movable) node->AddComponent<ExtendCanMove>();
  }
}

void NodeT::CreatCreatorNode() {
  PanelCreator* board = PanelCreator::Instance();
  if (!board) return eng::LogError("a level can be rebuilt only onto an open creator board");
  std::string error;
  const auto level = ReadCreatorLevel(LevelEnvelope{sceneNodes, sceneAnswer, {}}, error);
  if (!level) return Refuse("creator", error);
  board->SetDegree(level->degree);
  board->SetSceneName(level->sceneName);
  AllNodeTemplate* bank = AllNodeTemplate::Instance();
  // A level without an answer marker leaves the board's thiswave as it was.
  if (level->hasLumo && bank) {
    if (eng::GameObject* marker = world().Instantiate(bank->EditorWave.name, {level->answerX, level->answerY, 0})) {
      board->thiswave = marker;
      marker->AddComponent<CreatorCanMove>();
    }
  }
  for (const CreatorNode& entry : level->nodes) {
    eng::GameObject* node = CreateNode(entry.kind, entry.useLayers, entry.x, entry.y);
    if (!node) continue;
    // Must come before AddMoveChild, which looks this component up on the node to draw the line to
    // the ghost.
    node->AddComponent<CreatorCanMove>();
    if (entry.kind == NodeKind::Sound) addAudio(entry.note, *node);
    if (entry.movable) {
      node->AddComponent<ExtendCanMove>();
      AddMoveChild(*node, entry.ghostX, entry.ghostY);
    }
  }
}

void NodeT::addAudio(const std::string& noteName, eng::GameObject& node) {
  AllNodeAudio* notes = AllNodeAudio::Instance();
  // Without a note bank the clip is an empty reference, and it is still assigned below, replacing
  // whatever the template carried.
  const eng::ClipRef clip = notes ? notes->ClipForNote(noteName) : eng::ClipRef{};
  auto* descriptor = node.GetComponent<GetNodeUseTime>();
  // Only a descriptor with useTime 0 puts the clip on the node itself. A node with layers, or with
  // no descriptor, is treated as layered, and just its first layer receives the note.
  if (descriptor && descriptor->useTime == 0) return SetNoteClip(node, clip);
  eng::GameObject* first = node.Find(paths::kNodeNo1);
  if (!first) return;
  // Logged ahead of the assignment, so the line shows the clip the layer had before, not the new
  // one.
  eng::LogDebug(eng::PrintableForLog(node.name()) + "输入音乐呢" + eng::PrintableForLog(NoteClipName(*first)));
  SetNoteClip(*first, clip);
}

// Creates the ghost that stands at the second position of a movable node and ties the two together
// in both directions: the descriptor points to the ghost, and the ghost's drag component points
// back to the node.
void NodeT::AddMoveChild(eng::GameObject& node, float x, float y) {
  auto* descriptor = node.GetComponent<GetNodeUseTime>();
  AllNodeTemplate* bank = AllNodeTemplate::Instance();
  PanelCreator* board = PanelCreator::Instance();
  // The board is left out of this test because only the connecting line needs it; without one the
  // ghost is still created and linked.
  if (!descriptor || !bank) return;
  const auto kind = KindFromDescriptorType(descriptor->type);
  if (!kind) return;
  eng::GameObject* ghost = world().Instantiate(bank->GhostTemplate(*kind).name, {x, y, 0});
  if (!ghost) return;
  descriptor->moveChild = ghost;
  auto* ghostDrag = ghost->GetComponent<CreatorCanMove>();
  // The ghost template may already carry the drag component; reusing it avoids a second one on the
  // same object.
  if (!ghostDrag) ghostDrag = ghost->AddComponent<CreatorCanMove>();
  ghostDrag->interfereParent = &node;
  if (board && !board->InterfereLine.empty()) ghostDrag->childLine = world().Instantiate(board->InterfereLine.name);
  // Comes last because it takes the ghost's position and the line created just above.
  if (auto* drag = node.GetComponent<CreatorCanMove>()) drag->ReloadLineToChild(ghost->position(), ghostDrag->childLine.get());
}

RS_REGISTER_COMPONENT(NodeT, "NodeT") {}

}  // namespace game
