#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Preferences;
}

namespace game {

// The progress keys of the preference store.
namespace progress {

inline constexpr std::string_view kAllOpenScene = "AllOpenScene";          // open classic stages
inline constexpr std::string_view kAllowOpenHide = "AllowOpenHide";        // hidden stages earned
inline constexpr std::string_view kAllHideOpenScene = "AllHideOpenScene";  // open hidden stages
inline constexpr std::string_view kAllHardOpenScene = "AllHardOpenScene";  // open challenge stages
inline constexpr std::string_view kRandNum = "RandNum";                    // endless node count
inline constexpr std::string_view kVisitorData = "VisitorData";            // a guest's progress text
inline constexpr std::string_view kLocalOpenId = "localOpenId";            // whose progress the store holds

inline std::string IsWinKey(std::string_view level) { return std::string(level) + "isWin"; }          // "true": open
inline std::string WinStarKey(std::string_view level) { return std::string(level) + "WinStar"; }      // 1 or 3
inline std::string IsPerfectKey(std::string_view level) { return std::string(level) + "isPerfect"; }  // 1
inline std::string NotFirstTimeKey(std::string_view level) { return std::string(level) + "isntFirstTime"; }

// The three stage lists in their sorted order, which is part of the progress format.
struct StageLists {
  const std::vector<std::string>& classic;
  const std::vector<std::string>& hidden;
  const std::vector<std::string>& challenge;
};

// A stored counter read for walking a list: never below 0 nor beyond the list.
std::size_t CounterWithin(const eng::Preferences& prefs, std::string_view key, const std::vector<std::string>& list);

}  // namespace progress

}  // namespace game
