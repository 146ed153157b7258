/*
 * Gives the selected node the note of a pressed key. Both key paths store the clip in the
 * component and then call ChangeNodeAudio, which reads it from there, previews it and writes it to
 * the audio sources of the node or its layers.
 */
#include "creator/add_node_audio.h"

#include <utility>

#include "core/all_node_audio.h"
#include "core/data_names.h"
#include "core/note_names.h"
#include "creator/get_node_use_time.h"
#include "creator/note_keyboard.h"
#include "creator/panel_creator.h"
#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/sound/audio_source.h"

namespace game {

namespace {

// A missing layer, or one without an audio source, is skipped, so callers pass lookup results
// unchecked.
void SetClip(eng::GameObject* layer, const eng::ClipRef& clip) {
  if (auto* source = layer ? layer->GetComponent<eng::AudioSource>() : nullptr) source->clip = clip;
}

}  // namespace

void AddNodeAudio::OctaveKey(std::size_t key) {
  PanelCreator* board = PanelCreator::Instance();
  AllNodeAudio* notes = AllNodeAudio::Instance();
  if (!board || !notes) return;
  const auto note = OctaveKeyNote(key, board->yinjie);
  if (!note) return;
  a = notes->ClipForNote(*note);
  ChangeNodeAudio();
}

void AddNodeAudio::AbsoluteKey(std::size_t index) {
  AllNodeAudio* notes = AllNodeAudio::Instance();
  if (!notes || index >= kNoteCount) return;
  a = notes->ClipAt(index);
  ChangeNodeAudio();
}

void AddNodeAudio::ChangeNodeAudio() {
  PanelCreator* board = PanelCreator::Instance();
  eng::GameObject* node = board ? board->thisNode.get() : nullptr;
  auto* descriptor = node ? node->GetComponent<GetNodeUseTime>() : nullptr;
  // This test comes before the preview, so a key stays silent unless a node of type "Normal" is
  // selected.
  if (!descriptor || descriptor->type != "Normal") return;
  if (auto* preview = board->object().GetComponent<eng::AudioSource>()) preview->PlayOneShot(a.name);
  // An unlimited node (useTime 0) holds the clip itself; the others hold it on their layers. With
  // useTime 2 the first and second layers get the clip, with 3 the third as well.
  if (descriptor->useTime == 0) return SetClip(node, a);
  eng::GameObject* first = node->Find(paths::kNodeNo1);
  SetClip(first, a);
  if (!first) return;
  if (descriptor->useTime >= 2) SetClip(first->Find(paths::kSecondLayerFromFirst), a);
  if (descriptor->useTime == 3) SetClip(first->Find(paths::kThirdLayerFromFirst), a);
}

namespace {

// The fold expands to one Method call per index and fixes the key number as a template argument,
// so the bound handler needs no parameter.
template <std::size_t... Key>
void RegisterOctaveKeys(eng::TypeBuilder<AddNodeAudio>& t, std::index_sequence<Key...>) {
  (t.Method(std::string(kOctaveKeys[Key]), &AddNodeAudio::OctaveKeyHandler<Key>), ...);
}

// Each absolute key bears the name of the bank field it picks: "A2s" for the note "A2#".
template <std::size_t... Index>
void RegisterAbsoluteKeys(eng::TypeBuilder<AddNodeAudio>& t, std::index_sequence<Index...>) {
  (t.Method(KeyNameOfNote(NoteNames()[Index]), &AddNodeAudio::AbsoluteKeyHandler<Index>), ...);
}

}  // namespace

RS_REGISTER_COMPONENT(AddNodeAudio, "AddNodeAudio") {
  RegisterOctaveKeys(t, std::make_index_sequence<kOctaveKeys.size()>());
  RegisterAbsoluteKeys(t, std::make_index_sequence<kNoteCount>());
}

}  // namespace game
