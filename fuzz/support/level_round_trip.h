#pragma once
#include "core/creator_level.h"
#include "core/play_level.h"

namespace fuzz {

// A level that reads is written back with the game's level writer (the endless profile for play,
// the creator's for the creator); that text must read again and write back to the very same text.
// Floats are compared through their text numbers: the first write may round to 7 digits, after
// that nothing may move.
void CheckPlayRoundTrip(const game::PlayLevel& level);
void CheckCreatorRoundTrip(const game::CreatorLevel& level);

}  // namespace fuzz
