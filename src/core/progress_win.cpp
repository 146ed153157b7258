/*
 * Stores the outcome of a win in the preferences: an open flag, the stars and the list counter.
 * Each function reads what is stored before writing, so repeating a call never lowers an open
 * flag, a star record or a counter.
 */
#include "core/progress_win.h"

#include <algorithm>
#include <string>

#include "core/progress_keys.h"
#include "platform/storage/preferences.h"

namespace game {

namespace progress {

void MarkOpen(eng::Preferences& prefs, std::string_view level) {
  const std::string key = IsWinKey(level);
  if (!prefs.HasKey(key)) prefs.SetString(key, "true");
}

void RecordStars(eng::Preferences& prefs, std::string_view level, int stars) {
  // A win earns 1 or 3; anything else would be a record the progress text refuses.
  stars = stars >= 3 ? 3 : 1;
  const std::string key = WinStarKey(level);
  if (prefs.HasKey(key)) {
    // Marked before the comparison below, so a repeat win that earns no better stars still leaves
    // the mark.
    const std::string again = NotFirstTimeKey(level);
    if (!prefs.HasKey(again)) prefs.SetInt(again, 1);
    if (prefs.GetInt(key) >= stars) return;
  }
  prefs.SetInt(key, stars);
}

void OpenThrough(eng::Preferences& prefs, std::string_view counter, std::size_t nextIndex, std::size_t listSize) {
  if (nextIndex >= listSize) return;
  // The counter is a number of stages, the index starts at 0: opening index 4 needs a counter of
  // 5, and a stored 7 stays.
  const int covering = static_cast<int>(nextIndex + 1);
  if (prefs.GetInt(counter) < covering) prefs.SetInt(counter, covering);
}

}  // namespace progress

}  // namespace game
