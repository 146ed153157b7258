#pragma once
#include "endless/endless_progress.h"

namespace game {

// Hands one event of the endless progression to the one rule (StepEndlessProgress) with the
// live facts (the level, the active generator's special mark, the stored "RandNum") and writes
// the result back into the game manager, the in-stage panel and the preference store. Every
// place that changes the counters calls this, nothing else.
void ApplyEndlessEvent(EndlessEvent event);

// A new endless stage, as the main menu's endless entries run it once their fade has played:
// the replay request cleared, "Rand" loaded, then the listening stage for game and screens.
// False (logged) when the game manager is not up.
bool EnterNewEndlessStage();

}  // namespace game
