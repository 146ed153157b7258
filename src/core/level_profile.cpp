/*
 * Turns a node of the scene into the record that the level writer prints, with the profile
 * deciding which optional parts are filled.
 */
#include "core/level_profile.h"

#include <algorithm>

#include "core/data_names.h"
#include "core/extend_can_move.h"
#include "core/new_touch.h"
#include "core/node_audio.h"
#include "creator/get_node_use_time.h"
#include "platform/object.h"

namespace game {

namespace {

// The root is asked first, so its own hit record wins over one on the child.
eng::GameObject* SoundObjectOf(eng::GameObject& node) {
  if (node.GetComponent<NewTouch>()) return &node;
  eng::GameObject* first = node.Find(paths::kNodeNo1);
  return first && first->GetComponent<NewTouch>() ? first : nullptr;
}

}  // namespace

std::optional<LightOut> LightOfNode(eng::GameObject& node, WriterProfile profile) {
  auto* descriptor = node.GetComponent<GetNodeUseTime>();
  if (!descriptor) return std::nullopt;
  const auto kind = KindFromDescriptorType(descriptor->type);
  if (!kind) return std::nullopt;
  LightOut light;
  light.kind = *kind;
  light.useLayers = descriptor->useTime;
  light.movable = node.GetComponent<ExtendCanMove>() != nullptr;
  const eng::Vec3 own = node.position();
  // A movable node is written at its moveChild, while its own position becomes the right place.
  // With the node at (2, 1) and moveChild at (-3, 0), x and y are -3 and 0 and canMoveRight is (2,
  // 1); the endless profile drops the latter.
  const eng::Vec3 start = light.movable && descriptor->moveChild ? descriptor->moveChild->position() : own;
  light.x = start.x;
  light.y = start.y;
  if (light.movable && profile != WriterProfile::Endless) light.canMoveRight = LightOut::Point{own.x, own.y};
  eng::GameObject* sound = SoundObjectOf(node);
  if (!sound) return light;
  light.note = NoteClipName(*sound);
  // A draft ends here, before the sort, so it leaves the node's hit record in its recorded order.
  if (profile == WriterProfile::Draft) return light;
  auto* record = sound->GetComponent<NewTouch>();
  std::sort(record->getTriggerTime.begin(), record->getTriggerTime.end());
  std::sort(record->nodeNum.begin(), record->nodeNum.end());
  light.hits = LightOut::Hits{record->getTriggerTime, record->nodeNum};
  return light;
}

}  // namespace game
