/*
 * Start-up decisions on language, stage order and open stages, made from the arguments alone;
 * nothing is stored here.
 */
#include "core/startup_rules.h"

#include <algorithm>

namespace game {

int LanguageCodeForSystem(std::string_view languageName) {
  if (languageName == "ChineseSimplified" || languageName == "Chinese") return 1;
  if (languageName == "ChineseTraditional") return 2;
  if (languageName == "English") return 3;
  if (languageName == "Japanese") return 4;
  return 3;
}

bool IsValidLanguageCode(int code) { return code >= 1 && code <= 4; }

void SortLevelNames(std::vector<std::string>& names) {
  // std::string compares its characters as unsigned bytes, which orders UTF-8 by code point.
  std::sort(names.begin(), names.end());
}

// With stages A, B and C, where only B has "isWin" and also "WinStar", the count is 1 + 1, then +
// 1 for C, so 3. The caller has to write keyToOpen itself.
OpenLevels CountOpenLevels(const std::vector<std::string>& names, const std::function<bool(const std::string&)>& hasKey) {
  OpenLevels open;
  std::optional<std::size_t> lastOpened;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (hasKey(names[i] + "isWin")) {
      open.count += 1;
      lastOpened = i;
    }
  }
  if (!lastOpened) return open;
  const std::string& last = names[*lastOpened];
  // Nothing follows the last stage; leaving here also keeps the index + 1 below inside the list.
  if (last == names.back()) return open;
  const std::string nextKey = names[*lastOpened + 1] + "isWin";
  if (hasKey(last + "WinStar") && !hasKey(nextKey)) {
    open.keyToOpen = nextKey;
    open.count += 1;
  }
  return open;
}

}  // namespace game
