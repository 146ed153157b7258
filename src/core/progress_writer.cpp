#include "core/progress_writer.h"

#include "platform/json/json.h"
#include "platform/json/writer.h"
#include "platform/storage/preferences.h"

namespace game {

namespace progress {
namespace {

// {"S":3} for a perfect record, else {"W":"t","S":n} (n 0 for a stage open but not won).
eng::Json EntryFor(const eng::Preferences& prefs, const std::string& level) {
  const int stars = prefs.GetInt(WinStarKey(level));
  eng::Json entry = eng::Json::object();
  if (stars != 3) entry["W"] = "t";
  entry["S"] = stars;
  return entry;
}

eng::Json Recorded(const eng::Preferences& prefs, const std::vector<std::string>& list, std::string_view counter,
                   bool openFlagCounts) {
  eng::Json stages = eng::Json::object();
  const std::size_t open = CounterWithin(prefs, counter, list);
  for (std::size_t i = 0; i < open; ++i) {
    const std::string& level = list[i];
    if (prefs.HasKey(WinStarKey(level)) || (openFlagCounts && prefs.HasKey(IsWinKey(level))))
      stages[level] = EntryFor(prefs, level);
  }
  return stages;
}

}  // namespace

std::string WriteProgressText(const eng::Preferences& prefs, const StageLists& lists, const std::string& openId) {
  eng::Json user = eng::Json::object();
  for (std::string_view key : {kAllOpenScene, kAllowOpenHide, kAllHideOpenScene, kAllHardOpenScene, kRandNum})
    user[std::string(key)] = prefs.GetInt(key);
  user["openId"] = openId;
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
