#pragma once
#include "core/progress_keys.h"
#include "core/progress_text.h"

namespace eng {
class Preferences;
}

namespace game {

namespace progress {

// Writes a checked progress text into the store: the hidden counters when not 0, RandNum as
// it is, the classic and challenge counters settled from their member counts (1 for an empty
// list), and each member's open flag, stars and perfect flag onto the stage at the member's
// position. A won last member of the classic or challenge list opens the stage after it.
// Members beyond a list's end are ignored. The caller has checked FitsStageLists.
void ApplyProgressText(eng::Preferences& prefs, const StageLists& lists, const ProgressText& text);

// Deletes the counters and the open, star and perfect keys of the stages they cover. The
// guest's copy and the "isntFirstTime" keys stay.
void ClearLocalProgress(eng::Preferences& prefs, const StageLists& lists);

// A fresh start: cleared, then one classic and one challenge stage open and RandNum 3.
void FreshStart(eng::Preferences& prefs, const StageLists& lists);

}  // namespace progress

}  // namespace game
