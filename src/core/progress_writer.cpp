/*
 * Builds the progress JSON from the preferences. Stored numbers pass through small range helpers
 * first, so that the text meets the limits ReadProgressText and FitsStageLists set for the same
 * lists. Recorded then picks the stages of one list and EntryFor writes each of them. Members are
 * assigned in the order the reader demands, so moving an assignment changes the format.
 */
#include "core/progress_writer.h"

#include <algorithm>

#include "platform/json/json.h"
#include "platform/json/writer.h"
#include "platform/storage/preferences.h"

namespace game {

namespace progress {
namespace {

// A damaged store may hold anything; the text carries only what its readers accept.
int StarsWithin(int stored) { return stored <= 0 ? 0 : stored < 3 ? 1 : 3; }
// Negative values are gone before the cast to size_t, and the result never exceeds `stored`, so it
// fits an int again. With a limit of 21, a stored 25 becomes 21.
int Clamped(int stored, std::size_t most) {
  return stored <= 0 ? 0 : static_cast<int>(std::min(static_cast<std::size_t>(stored), most));
}
// 0 is kept as it is; other positive values are pulled into 3 to 11, so 1 gives 3 and 40 gives 11.
int EndlessCountWithin(int stored) { return stored <= 0 ? 0 : std::clamp(stored, 3, 11); }

// {"S":3} for a perfect record, else {"W":"t","S":n} (n 0 for a stage open but not won).
eng::Json EntryFor(const eng::Preferences& prefs, const std::string& level) {
  const int stars = StarsWithin(prefs.GetInt(WinStarKey(level)));
  eng::Json entry = eng::Json::object();
  // "W" has to go in before "S", the order ReadEntries checks.
  if (stars != 3) entry["W"] = "t";
  entry["S"] = stars;
  return entry;
}

eng::Json Recorded(const eng::Preferences& prefs, const std::vector<std::string>& list, std::string_view counter,
                   bool openFlagCounts) {
  eng::Json stages = eng::Json::object();
  // list[i] is read without a further check below, so this count must not exceed the list's size.
  const std::size_t open = CounterWithin(prefs, counter, list);
  for (std::size_t i = 0; i < open; ++i) {
    const std::string& level = list[i];
    // A stage within the count but without a key is skipped, so the object can hold fewer stages
    // than its counter says.
    if (prefs.HasKey(WinStarKey(level)) || (openFlagCounts && prefs.HasKey(IsWinKey(level))))
      stages[level] = EntryFor(prefs, level);
  }
  return stages;
}

}  // namespace

std::string WriteProgressText(const eng::Preferences& prefs, const StageLists& lists, const std::string& openId) {
  // The classic and challenge counters may run one past their list (see FitsStageLists).
  eng::Json user = eng::Json::object();
  user[std::string(kAllOpenScene)] = Clamped(prefs.GetInt(kAllOpenScene), lists.classic.size() + 1);
  user[std::string(kAllowOpenHide)] = Clamped(prefs.GetInt(kAllowOpenHide), lists.hidden.size());
  user[std::string(kAllHideOpenScene)] = Clamped(prefs.GetInt(kAllHideOpenScene), lists.hidden.size());
  user[std::string(kAllHardOpenScene)] = Clamped(prefs.GetInt(kAllHardOpenScene), lists.challenge.size() + 1);
  user[std::string(kRandNum)] = EndlessCountWithin(prefs.GetInt(kRandNum));
  user["openId"] = openId;
  // Taken from the list itself, not from the store.
  user["HardScene"] = static_cast<int>(lists.challenge.size());
  eng::Json level = eng::Json::object();
  level["openScene"] = Recorded(prefs, lists.classic, kAllOpenScene, true);
  level["hideScene"] = Recorded(prefs, lists.hidden, kAllHideOpenScene, false);
  level["hardScene"] = Recorded(prefs, lists.challenge, kAllHardOpenScene, false);
  eng::Json text = eng::Json::object();
  text["user"] = std::move(user);
  text["level"] = std::move(level);
  return eng::WriteJson(text);
}

}  // namespace progress

}  // namespace game
