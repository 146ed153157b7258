/*
 * Checks the start-up rules from tables, with no game running: the code for a system language, the
 * order of level names and the number of open levels. The store is replaced by a lookup in a set
 * of keys.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/startup_rules.h"

namespace game {

namespace {

TEST(StartupRules, LanguageFollowsTheSystem) {
  const std::pair<const char*, int> cases[] = {{"ChineseSimplified", 1}, {"Chinese", 1}, {"ChineseTraditional", 2},
                                               {"English", 3},           {"Japanese", 4}, {"Unknown", 3},
                                               {"German", 3}};
  for (const auto& [name, code] : cases) EXPECT_EQ(LanguageCodeForSystem(name), code) << name;
  EXPECT_TRUE(IsValidLanguageCode(4));
  EXPECT_FALSE(IsValidLanguageCode(0));
  EXPECT_FALSE(IsValidLanguageCode(5));
}

TEST(StartupRules, LevelNamesSortByteWise) {
  // Bytes compare as unsigned values, so 0xC3 comes after "z"; "a10" precedes "a2" because "1" is
  // less than "2", and duplicates are kept.
  std::vector<std::string> names = {"b", "B", "a10", "a2", "\xc3\xa9t\xc3\xa9", "zz", "a2"};
  SortLevelNames(names);
  EXPECT_EQ(names, (std::vector<std::string>{"B", "a10", "a2", "a2", "b", "zz", "\xc3\xa9t\xc3\xa9"}));
}

struct OpenCase {
  const char* what;
  std::set<std::string> keys;
  int count;
  const char* opened;  // nullptr: nothing written
};

TEST(StartupRules, OpenLevelCount) {
  const std::vector<std::string> names = {"A", "B", "C"};
  // The first level counts as open without a key, the others by their isWin key. In the second row
  // A and B make 2, and B's star record opens C, which gives 3.
  const OpenCase cases[] = {
      {"empty store", {}, 1, nullptr},
      {"B won: C opens", {"BisWin", "BWinStar"}, 3, "CisWin"},
      {"only the last is open", {"CisWin"}, 2, nullptr},
      {"B open without stars", {"BisWin"}, 2, nullptr},
      {"the next is open already", {"BisWin", "BWinStar", "CisWin"}, 3, nullptr},
  };
  for (const auto& c : cases) {
    const OpenLevels open = CountOpenLevels(names, [&](const std::string& k) { return c.keys.count(k) > 0; });
    EXPECT_EQ(open.count, c.count) << c.what;
    EXPECT_EQ(open.keyToOpen.has_value(), c.opened != nullptr) << c.what;
    if (c.opened && open.keyToOpen) {
      EXPECT_EQ(*open.keyToOpen, c.opened) << c.what;
    }
  }
}

}  // namespace

}  // namespace game
