#pragma once
#include <algorithm>

#include "core/game_sounds.h"
#include "platform/audio/clip_bank.h"
#include "platform/sound/sound_system.h"

namespace game {

// The game's own sound set in the process's clip bank, queued by the first fixture that needs
// it; the notes come first and are ready within a fraction of a second.
inline void QueueGameSoundsOnce() {
  const auto names = eng::Clips().Names();
  if (std::find(names.begin(), names.end(), NoteName(kLowestNote)) == names.end()) QueueGameSounds(eng::Clips());
}

}  // namespace game
