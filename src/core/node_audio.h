#pragma once
#include <string>

#include "platform/field_io.h"

namespace eng {
class GameObject;
}

namespace game {

// A node's note lives in the audio source of the node object (or of its first layer).
// Plays the object's audio source once; nothing without one.
void PlaySound(eng::GameObject& object);
void SetNoteClip(eng::GameObject& node, const eng::ClipRef& clip);
// The name of the object's clip; "" without one.
std::string NoteClipName(const eng::GameObject& node);

}  // namespace game
