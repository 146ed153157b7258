/*
 * Limits a stored counter to a list's size, so that it can serve as a loop bound.
 */
#include "core/progress_keys.h"

#include <algorithm>

#include "platform/storage/preferences.h"

namespace game {

namespace progress {

std::size_t CounterWithin(const eng::Preferences& prefs, std::string_view key, const std::vector<std::string>& list) {
  const int stored = prefs.GetInt(key);
  // The sign is tested before the cast, since -1 would become a huge unsigned number and select
  // the whole list. For 10 stages, 12 gives 10.
  return stored <= 0 ? 0 : std::min(static_cast<std::size_t>(stored), list.size());
}

}  // namespace progress

}  // namespace game
