/*
 * Writes a parsed progress text into the preferences and clears the progress stored there. Members
 * of the text are matched to stages by position, so the lists must keep the order the text was
 * made with. Applying deletes no key, so a caller that wants a clean replacement clears first.
 * Clearing goes by the stored counters to know how many stages of each list to wipe.
 */
#include "core/progress_restore.h"

#include <algorithm>

#include "platform/storage/preferences.h"

namespace game {

namespace progress {
namespace {

// The counter a restore settles for the classic or challenge list: the number of members,
// but no more than the list holds; 1 when there are none (the first stage is always open).
int SettledCounter(const std::vector<StageEntry>& members, const std::vector<std::string>& list) {
  if (members.empty()) return 1;
  // Five members against a list of three give 3. The inner max keeps the result at 1 for an empty
  // list.
  return static_cast<int>(std::min(members.size(), std::max<std::size_t>(list.size(), 1)));
}

void ApplyEntries(eng::Preferences& prefs, const std::vector<StageEntry>& members, const std::vector<std::string>& list) {
  const std::size_t applied = std::min(members.size(), list.size());
  for (std::size_t k = 0; k < applied; ++k) {
    const StageEntry& member = members[k];
    const std::string& level = list[k];  // by position: the member's name is not consulted
    // A short-form member counts as open just by being present, except the first, whose stage
    // needs no key. Other members say it themselves with "t".
    const bool open = member.shortForm ? k != 0 : member.w == "t";
    if (open) prefs.SetString(IsWinKey(level), "true");
    // Zero stars writes nothing, so a star count already in the store stays.
    if (member.stars == 0) continue;
    prefs.SetInt(WinStarKey(level), member.stars);
    if (member.stars == 3) prefs.SetInt(IsPerfectKey(level), 1);
  }
}

// A won last member opens the next stage of the list.
void OpenAfterLast(eng::Preferences& prefs, const std::vector<StageEntry>& members, const std::vector<std::string>& list,
                   std::string_view counter, int settled) {
  const std::size_t applied = std::min(members.size(), list.size());
  // Skipped when there are no members or more than the list holds, as the last one applied would
  // then not be the text's last.
  if (applied == 0 || applied != members.size()) return;
  const std::size_t last = applied - 1;
  if (last + 1 >= list.size() || members[last].stars == 0) return;
  prefs.SetString(IsWinKey(list[last + 1]), "true");
  // With 10 stages and 4 members whose last has stars, the settled counter is 4, the stage at
  // index 4 opens and the counter becomes 5.
  prefs.SetInt(counter, settled + 1);
}

void SettleAndApply(eng::Preferences& prefs, const std::vector<StageEntry>& members,
                    const std::vector<std::string>& list, std::string_view counter) {
  const int settled = SettledCounter(members, list);
  // Written before OpenAfterLast, which may replace it with a value one higher.
  prefs.SetInt(counter, settled);
  ApplyEntries(prefs, members, list);
  OpenAfterLast(prefs, members, list, counter, settled);
}

// The count must not exceed the list's size, as the index is not checked here; ClearLocalProgress
// gets it from CounterWithin.
void ClearStages(eng::Preferences& prefs, const std::vector<std::string>& list, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    prefs.DeleteKey(IsWinKey(list[i]));
    prefs.DeleteKey(IsPerfectKey(list[i]));
    prefs.DeleteKey(WinStarKey(list[i]));
  }
}

}  // namespace

void ApplyProgressText(eng::Preferences& prefs, const StageLists& lists, const ProgressText& text) {
  // Zero in either hidden-stage number leaves the stored value alone, whereas the endless count
  // below is written even when it is 0.
  if (text.allowOpenHide != 0) prefs.SetInt(kAllowOpenHide, text.allowOpenHide);
  if (text.allHideOpenScene != 0) prefs.SetInt(kAllHideOpenScene, text.allHideOpenScene);
  prefs.SetInt(kRandNum, text.randNum);
  SettleAndApply(prefs, text.openScene, lists.classic, kAllOpenScene);
  // The hidden list only has its entries applied: its counter comes from the text above, and a won
  // last member opens no further stage.
  ApplyEntries(prefs, text.hideScene, lists.hidden);
  SettleAndApply(prefs, text.hardScene, lists.challenge, kAllHardOpenScene);
}

void ClearLocalProgress(eng::Preferences& prefs, const StageLists& lists) {
  // The counters are read before they are deleted, because they tell how many stages of each list
  // to clear. Keys not named here, such as the local id, are kept.
  const std::size_t classic = CounterWithin(prefs, kAllOpenScene, lists.classic);
  const std::size_t hidden = CounterWithin(prefs, kAllHideOpenScene, lists.hidden);
  const std::size_t challenge = CounterWithin(prefs, kAllHardOpenScene, lists.challenge);
  for (std::string_view key : {kAllowOpenHide, kAllHideOpenScene, kRandNum, kAllOpenScene, kAllHardOpenScene})
    prefs.DeleteKey(key);
  ClearStages(prefs, lists.classic, classic);
  ClearStages(prefs, lists.hidden, hidden);
  ClearStages(prefs, lists.challenge, challenge);
}

void FreshStart(eng::Preferences& prefs, const StageLists& lists) {
  ClearLocalProgress(prefs, lists);
  // These defaults must follow the clearing, which deletes the same three keys.
  prefs.SetInt(kAllHardOpenScene, 1);
  prefs.SetInt(kAllOpenScene, 1);
  prefs.SetInt(kRandNum, 3);
}

}  // namespace progress

}  // namespace game
