#pragma once
#include <cstddef>

#include "platform/component.h"
#include "platform/field_io.h"

namespace game {

// The note keyboard in the creator's note panel. Its 13 octave keys (C to the C above) follow
// the board's octave step; its 37 absolute keys each pick the note bank's clip of their name.
// A key plays its note once through the board's own audio source, so quick presses overlap,
// and gives it to the selected sound node and every use layer it has.
class AddNodeAudio : public eng::Component {
 public:
  eng::ClipRef a;  // the clip of the last key pressed

  // Key `key` of kOctaveKeys at the board's octave step.
  void OctaveKey(std::size_t key);
  // The bank's clip at `index` of NoteNames().
  void AbsoluteKey(std::size_t index);
  // The key handlers the scene data binds, registered under the keys' names.
  template <std::size_t Key>
  void OctaveKeyHandler() {
    OctaveKey(Key);
  }
  template <std::size_t Index>
  void AbsoluteKeyHandler() {
    AbsoluteKey(Index);
  }

 private:
  void ChangeNodeAudio();
};

}  // namespace game
