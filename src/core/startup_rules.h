#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Language code for the system language's name: simplified Chinese 1, traditional 2,
// English 3, Japanese 4; any other language 3.
int LanguageCodeForSystem(std::string_view languageName);

// A stored language outside 1 to 4 becomes 1.
bool IsValidLanguageCode(int code);

// Byte-wise on UTF-8, the same on every machine: the order is part of the progress format.
void SortLevelNames(std::vector<std::string>& names);

// How many stages of a sorted list are open: one plus every stage with an "isWin" key. When
// the last of those has a star record and the stage after it has no "isWin" key yet, that key
// is to be written and counts too.
struct OpenLevels {
  int count = 1;
  std::optional<std::string> keyToOpen;  // level name + "isWin"
};
OpenLevels CountOpenLevels(const std::vector<std::string>& names, const std::function<bool(const std::string&)>& hasKey);

}  // namespace game
