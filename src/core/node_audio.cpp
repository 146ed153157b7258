/*
 * Reads, sets and plays the clip held by an object's audio source; each function looks that source
 * up anew and does nothing, or returns an empty name, without one.
 */
#include "core/node_audio.h"

#include "platform/object.h"
#include "platform/sound/audio_source.h"

namespace game {

void PlaySound(eng::GameObject& object) {
  if (auto* source = object.GetComponent<eng::AudioSource>()) source->Play();
}

void SetNoteClip(eng::GameObject& node, const eng::ClipRef& clip) {
  if (auto* source = node.GetComponent<eng::AudioSource>()) source->clip = clip;
}

std::string NoteClipName(const eng::GameObject& node) {
  auto* source = node.GetComponent<eng::AudioSource>();
  return source ? source->CurrentClipName() : std::string();
}

}  // namespace game
