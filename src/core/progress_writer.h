#pragma once
#include <string>

#include "core/progress_keys.h"

namespace eng {
class Preferences;
}

namespace game {

namespace progress {

// The progress JSON of the store, without white space: "user" (the five counters as stored,
// 0 when absent, the account id and the number of challenge stages) and "level" with the
// recorded stages of each list in list order. A classic stage is recorded among the first
// "AllOpenScene" when it has a star record or an open flag; hidden and challenge stages among
// the first "AllHideOpenScene" / "AllHardOpenScene" when they have a star record.
std::string WriteProgressText(const eng::Preferences& prefs, const StageLists& lists, const std::string& openId);

}  // namespace progress

}  // namespace game
