/*
 * Checks the progress text, a JSON form of the stored progress, on its whole way:
 * WriteProgressText makes it from the preferences, ReadProgressText parses it and checks its
 * shape, FitsStageLists checks its counters against the game's lists, and ApplyProgressText writes
 * it back into a store. Reading comes first and yields no value on a bad text, so the later steps
 * run only on a parsed one. Comparing two texts, counting won stages and the fresh start are
 * checked as well. The tests work on stores in memory and on three short lists.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/progress_restore.h"
#include "core/progress_text.h"
#include "core/progress_writer.h"
#include "platform/storage/preferences.h"

namespace game {

namespace {

using progress::StageLists;

// The lengths 3, 2 and 2 set the limits used below: the classic counter may reach 4 and the
// challenge counter 3, one past their lists, while the hidden allowance stops at 2.
const std::vector<std::string> kClassic = {"f1", "w1", "w2"};
const std::vector<std::string> kHidden = {"x1", "x2"};
const std::vector<std::string> kChallenge = {"h001", "h002"};
const StageLists kLists{kClassic, kHidden, kChallenge};

// A stored value: an integer, or a text when `text` is set.
struct Key {
  Key(std::string key, int value) : name(std::move(key)), number(value) {}
  // The unnamed int is ignored. It is there so that three arguments mean a text value and two an
  // integer.
  Key(std::string key, int, std::string value) : name(std::move(key)), text(std::move(value)) {}
  std::string name;
  int number = 0;
  std::optional<std::string> text;
};

void Store(eng::Preferences& prefs, const std::vector<Key>& keys) {
  for (const Key& key : keys) {
    if (key.text) {
      prefs.SetString(key.name, *key.text);
    } else {
      prefs.SetInt(key.name, key.number);
    }
  }
}

// The same three values that FreshStart leaves behind; the two hidden counters are absent, not 0.
const std::vector<Key> kStartDefaults = {{"AllOpenScene", 1}, {"AllHardOpenScene", 1}, {"RandNum", 3}};

// Gives the front part of a text: the opening brace, the complete user object and a comma. The
// caller adds the level object and the last closing brace. The openId goes in as it stands, so a
// caller must escape it first. HardScene is 2, the length of kChallenge.
std::string User(const std::string& counters, const std::string& openId = "") {
  return R"({"user":{)" + counters + R"(,"openId":")" + openId + R"(","HardScene":2},)";
}

// A stage with three stars is written as S 3 alone; an open or one-star stage gets W "t" and its
// stars. The classic list records opened stages without stars too, as w1 with S 0. The hidden and
// challenge lists leave them out, so x2 and h002 do not appear in the third row although both are
// open.
TEST(ProgressText, TheWriterRecordsTheOpenedRunOfEachList) {
  struct Case {
    const char* what;
    std::vector<Key> store;
    std::string openId;
    std::string text;
  };
  // The hidden counters are not in the store of a fresh start, yet are written as 0: the text
  // carries all five counters whatever the store holds.
  const std::string fresh = R"("AllOpenScene":1,"AllowOpenHide":0,"AllHideOpenScene":0,"AllHardOpenScene":1,"RandNum":3)";
  // Clamping in the damaged row: 40 opened classic stages become 4, an allowance of 9 becomes 2,
  // -3 becomes 0. Stars round down to a legal number, so 2 gives 1, -5 gives 0 and 30 gives 3. x1
  // has three stars but is not written, because its list's counter was clamped to 0. RandNum 99
  // becomes 11 and 1 becomes 3, while a missing one stays 0, as the third row shows.
  const Case cases[] = {
      {"a fresh store", kStartDefaults, "",
       User(fresh) + R"("level":{"openScene":{},"hideScene":{},"hardScene":{}}})"},
      {"a perfect stage, an open one and a one-star one",
       {{"AllOpenScene", 3}, {"AllHardOpenScene", 1}, {"RandNum", 4}, {"f1WinStar", 3}, {"w1isWin", 0, "true"},
        {"w2isWin", 0, "true"}, {"w2WinStar", 1}},
       "id-7",
       User(R"("AllOpenScene":3,"AllowOpenHide":0,"AllHideOpenScene":0,"AllHardOpenScene":1,"RandNum":4)", "id-7") +
           R"("level":{"openScene":{"f1":{"S":3},"w1":{"W":"t","S":0},"w2":{"W":"t","S":1}},"hideScene":{},"hardScene":{}}})"},
      {"hidden and challenge stages count only with stars",
       {{"AllOpenScene", 1}, {"AllowOpenHide", 2}, {"AllHideOpenScene", 2}, {"AllHardOpenScene", 2}, {"x1WinStar", 3},
        {"x2isWin", 0, "true"}, {"h001WinStar", 1}, {"h002isWin", 0, "true"}},
       "",
       User(R"("AllOpenScene":1,"AllowOpenHide":2,"AllHideOpenScene":2,"AllHardOpenScene":2,"RandNum":0)") +
           R"("level":{"openScene":{},"hideScene":{"x1":{"S":3}},"hardScene":{"h001":{"W":"t","S":1}}}})"},
      {"stages beyond the counter are not recorded",
       {{"AllOpenScene", 1}, {"f1WinStar", 1}, {"w1WinStar", 3}},
       "",
       User(R"("AllOpenScene":1,"AllowOpenHide":0,"AllHideOpenScene":0,"AllHardOpenScene":0,"RandNum":0)") +
           R"("level":{"openScene":{"f1":{"W":"t","S":1}},"hideScene":{},"hardScene":{}}})"},
      // A damaged store must not make the game write a text that its own reader refuses.
      {"counters, stars and the endless count beyond their ranges are clamped",
       {{"AllOpenScene", 40}, {"AllowOpenHide", 9}, {"AllHideOpenScene", -3}, {"AllHardOpenScene", 7}, {"RandNum", 99},
        {"f1WinStar", 2}, {"w1WinStar", -5}, {"w2WinStar", 30}, {"x1WinStar", 3}},
       "",
       User(R"("AllOpenScene":4,"AllowOpenHide":2,"AllHideOpenScene":0,"AllHardOpenScene":3,"RandNum":11)") +
           R"("level":{"openScene":{"f1":{"W":"t","S":1},"w1":{"W":"t","S":0},"w2":{"S":3}},"hideScene":{},)"
           R"("hardScene":{}}})"},
      {"an endless count below 3 is clamped up", {{"RandNum", 1}}, "",
       User(R"("AllOpenScene":0,"AllowOpenHide":0,"AllHideOpenScene":0,"AllHardOpenScene":0,"RandNum":3)") +
           R"("level":{"openScene":{},"hideScene":{},"hardScene":{}}})"},
      {"the account id is escaped", kStartDefaults, "a\"b\\c",
       User(fresh, R"(a\"b\\c)") + R"("level":{"openScene":{},"hideScene":{},"hardScene":{}}})"},
  };
  for (const auto& c : cases) {
    // A new store for each row, since keys left from an earlier row would show up in the next
    // text.
    eng::Preferences prefs = eng::Preferences::OpenInMemory();
    Store(prefs, c.store);
    const std::string text = progress::WriteProgressText(prefs, kLists, c.openId);
    EXPECT_EQ(text, c.text) << c.what;
    std::string error;
    // Whatever the store held, the written text must pass both checks that come before a restore.
    // For the damaged row this shows that the writer's clamps agree with the reader's limits.
    const auto read = progress::ReadProgressText(text, error);
    EXPECT_TRUE(read && progress::FitsStageLists(*read, kLists, error)) << c.what << ": " << error;
  }
}

// One expectation about a key, in three forms: a number, a text, or absent, written as {}. Absent
// is a form of its own because a restore must leave some keys unset, not set to 0.
struct Expect {
  Expect(std::string name, std::optional<int> value) : key(std::move(name)), number(value) {}
  Expect(std::string name, int, std::string value) : key(std::move(name)), text(std::move(value)) {}
  std::string key;
  std::optional<int> number;        // nullopt: the key must be absent
  std::optional<std::string> text;  // a text value instead
};

void ExpectStore(const eng::Preferences& prefs, const std::vector<Expect>& expected, const std::string& what) {
  for (const Expect& e : expected) {
    if (e.text) {
      EXPECT_EQ(prefs.GetString(e.key), *e.text) << what << ": " << e.key;
    } else if (e.number) {
      // The key's presence is checked apart from its value, so a missing key is reported as
      // missing and not merely as a wrong number.
      EXPECT_TRUE(prefs.HasKey(e.key)) << what << ": " << e.key;
      EXPECT_EQ(prefs.GetInt(e.key), *e.number) << what << ": " << e.key;
    } else {
      EXPECT_FALSE(prefs.HasKey(e.key)) << what << ": " << e.key;
    }
  }
}

// The member at position i of a list in the text is applied to stage i of the game's list. With
// members a to d, the one star of a lands on f1, the three of c on w2, and d has no stage. The
// counters come out of the members for the classic and challenge lists, while the two hidden
// counters are taken from the text.
TEST(ProgressText, ARestoreAppliesMembersByPosition) {
  // The counters are those written in the text; store holds what the preferences must contain
  // afterwards, which may differ from them.
  struct Case {
    const char* what;
    std::string counters;
    std::string levels;
    std::vector<Expect> store;
  };
  const std::string none = R"("AllOpenScene":1,"AllowOpenHide":0,"AllHideOpenScene":0,"AllHardOpenScene":1,"RandNum":3)";
  // In the second row w1 is the last member and has a star, so w2 is opened and the counter
  // becomes 3, though the text says 2. In the third row w1 has none, and the counter stays at 2. A
  // text that claims 3 but has one unwon member gives 1. Once the whole classic list is covered
  // the counter stays at 3, as no further stage can be opened. A won hidden stage does not open
  // the next one, so x2isWin stays absent.
  const Case cases[] = {
      {"an empty classic list opens one stage", none, R"({"openScene":{},"hideScene":{},"hardScene":{}})",
       {{"AllOpenScene", 1}, {"AllHardOpenScene", 1}, {"RandNum", 3}, {"AllowOpenHide", {}}, {"AllHideOpenScene", {}}}},
      {"a won last member opens the next stage",
       R"("AllOpenScene":2,"AllowOpenHide":0,"AllHideOpenScene":0,"AllHardOpenScene":1,"RandNum":5)",
       R"({"openScene":{"f1":{"S":3},"w1":{"W":"t","S":1}},"hideScene":{},"hardScene":{}})",
       {{"AllOpenScene", 3}, {"f1WinStar", 3}, {"f1isPerfect", 1}, {"f1isWin", {}}, {"w1WinStar", 1}, {"w1isPerfect", {}},
        {"w1isWin", 0, "true"}, {"w2isWin", 0, "true"}, {"RandNum", 5}}},
      {"an open last member opens nothing more",
       R"("AllOpenScene":2,"AllowOpenHide":0,"AllHideOpenScene":0,"AllHardOpenScene":1,"RandNum":3)",
       R"({"openScene":{"f1":{"S":3},"w1":{"W":"t","S":0}},"hideScene":{},"hardScene":{}})",
       {{"AllOpenScene", 2}, {"w1isWin", 0, "true"}, {"w1WinStar", {}}, {"w2isWin", {}}}},
      {"the counter follows the member count",
       R"("AllOpenScene":3,"AllowOpenHide":0,"AllHideOpenScene":0,"AllHardOpenScene":1,"RandNum":3)",
       R"({"openScene":{"f1":{"W":"t","S":0}},"hideScene":{},"hardScene":{}})",
       {{"AllOpenScene", 1}, {"f1isWin", 0, "true"}, {"w1isWin", {}}}},
      {"names are not consulted, members beyond the list are ignored",
       R"("AllOpenScene":3,"AllowOpenHide":0,"AllHideOpenScene":0,"AllHardOpenScene":1,"RandNum":3)",
       R"({"openScene":{"a":{"S":1},"b":{"S":3},"c":{"S":3},"d":{"S":3}},"hideScene":{},"hardScene":{}})",
       {{"AllOpenScene", 3}, {"f1WinStar", 1}, {"w1isWin", 0, "true"}, {"w2WinStar", 3}, {"aWinStar", {}}, {"dWinStar", {}}}},
      {"a won challenge stage opens the next one",
       R"("AllOpenScene":1,"AllowOpenHide":0,"AllHideOpenScene":0,"AllHardOpenScene":1,"RandNum":3)",
       R"({"openScene":{},"hideScene":{},"hardScene":{"h001":{"W":"t","S":1}}})",
       {{"AllHardOpenScene", 2}, {"h001WinStar", 1}, {"h002isWin", 0, "true"}}},
      {"a hidden stage at position 0 gets stars and its perfect flag, no open flag",
       R"("AllOpenScene":1,"AllowOpenHide":2,"AllHideOpenScene":1,"AllHardOpenScene":1,"RandNum":3)",
       R"({"openScene":{},"hideScene":{"x1":{"S":3}},"hardScene":{}})",
       {{"AllowOpenHide", 2}, {"AllHideOpenScene", 1}, {"x1WinStar", 3}, {"x1isPerfect", 1}, {"x1isWin", {}}, {"x2isWin", {}}}},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto text = progress::ReadProgressText(User(c.counters) + R"("level":)" + c.levels + "}", error);
    ASSERT_TRUE(text) << c.what << ": " << error;
    // The order is read, fit, apply. Both checks are assertions, since the value is dereferenced
    // right after and a refused text has none.
    ASSERT_TRUE(progress::FitsStageLists(*text, kLists, error)) << c.what << ": " << error;
    eng::Preferences prefs = eng::Preferences::OpenInMemory();
    progress::ApplyProgressText(prefs, kLists, *text);
    ExpectStore(prefs, c.store, c.what);
  }
}

// The store is chosen so that a restore changes no counter. The last classic stage is open without
// stars, so nothing opens after it and the counter stays at 3; h002 is won but ends its list, so
// that counter stays at 2. A won last member with a stage behind it would raise the counter, and
// the second text would differ.
TEST(ProgressText, AWrittenTextRestoresToTheSameText) {
  eng::Preferences from = eng::Preferences::OpenInMemory();
  Store(from, {{"AllOpenScene", 3}, {"AllowOpenHide", 1}, {"AllHideOpenScene", 1}, {"AllHardOpenScene", 2},
               {"RandNum", 6}, {"f1WinStar", 3}, {"w1isWin", 0, "true"}, {"w1WinStar", 1}, {"w2isWin", 0, "true"},
               {"x1WinStar", 1}, {"h001WinStar", 3}, {"h002isWin", 0, "true"}, {"h002WinStar", 1}});
  const std::string written = progress::WriteProgressText(from, kLists, "me");
  std::string error;
  const auto text = progress::ReadProgressText(written, error);
  ASSERT_TRUE(text) << error;
  eng::Preferences to = eng::Preferences::OpenInMemory();
  progress::ApplyProgressText(to, kLists, *text);
  EXPECT_EQ(progress::WriteProgressText(to, kLists, "me"), written);
  // f1, w1, x1, h001 and h002 have stars. w2 is recorded as open with S 0 and does not count.
  EXPECT_EQ(progress::CountWonStages(*text), 5);
}

TEST(ProgressText, ComparisonLooksAtLevelsAndFourCounters) {
  const std::string levels = R"("level":{"openScene":{"f1":{"S":3}},"hideScene":{},"hardScene":{}}})";
  // Joins a user part to a level part; an empty lv stands for the shared levels, so a row names
  // only what it changes.
  const auto text = [&](const std::string& counters, const std::string& openId = "", const std::string& lv = "") {
    return User(counters, openId) + (lv.empty() ? levels : lv);
  };
  const std::string base = R"("AllOpenScene":2,"AllowOpenHide":0,"AllHideOpenScene":0,"AllHardOpenScene":3,"RandNum":4)";
  struct Case {
    const char* what;
    std::string other;
    bool differs;
  };
  // The base text has 3 for AllHardOpenScene. A 4 still counts as the same progress, a 1 does not,
  // while one step in RandNum or AllowOpenHide is already a difference. The order of members
  // matters because a restore goes by position: with f1 and w1 swapped, the stars would land on
  // other stages.
  const Case cases[] = {
      {"identical", text(base), false},
      {"another account id", text(base, "someone"), false},
      {"AllHardOpenScene one more",
       text(R"("AllOpenScene":2,"AllowOpenHide":0,"AllHideOpenScene":0,"AllHardOpenScene":4,"RandNum":4)"), false},
      {"AllHardOpenScene two less",
       text(R"("AllOpenScene":2,"AllowOpenHide":0,"AllHideOpenScene":0,"AllHardOpenScene":1,"RandNum":4)"), true},
      {"RandNum", text(R"("AllOpenScene":2,"AllowOpenHide":0,"AllHideOpenScene":0,"AllHardOpenScene":3,"RandNum":5)"), true},
      {"AllowOpenHide", text(R"("AllOpenScene":2,"AllowOpenHide":1,"AllHideOpenScene":0,"AllHardOpenScene":3,"RandNum":4)"), true},
      {"a star", text(base, "", R"("level":{"openScene":{"f1":{"W":"t","S":1}},"hideScene":{},"hardScene":{}}})"), true},
      {"member order",
       text(base, "", R"("level":{"openScene":{"w1":{"S":3},"f1":{"S":3}},"hideScene":{},"hardScene":{}}})"), true},
  };
  std::string error;
  // Stays the left side of each comparison below, so the row "one more" means that the second text
  // is ahead.
  const auto first = progress::ReadProgressText(text(base), error);
  ASSERT_TRUE(first) << error;
  for (const auto& c : cases) {
    const auto second = progress::ReadProgressText(c.other, error);
    ASSERT_TRUE(second) << c.what << ": " << error;
    EXPECT_EQ(progress::ProgressDiffers(*first, *second), c.differs) << c.what;
  }
}

TEST(ProgressText, ShapesTypesAndStarsAreCheckedAsAWhole) {
  const std::string counters = R"("AllOpenScene":1,"AllowOpenHide":0,"AllHideOpenScene":0,"AllHardOpenScene":1,"RandNum":3)";
  const std::string emptyLevels = R"("level":{"openScene":{},"hideScene":{},"hardScene":{}}})";
  // Each row breaks one rule in a text that is otherwise complete, and the whole text is refused
  // for it. The names and order of the user and level members are fixed, so a swap or an extra
  // member fails even when the values are fine. Stage names inside the three lists are free, but
  // each stage must be an object with a legal S.
  const std::pair<const char*, std::string> refused[] = {
      {"not JSON", "{\"user\":"},
      {"no level", R"({"user":{)" + counters + R"(,"openId":"","HardScene":2}})"},
      {"a counter as text", User(R"("AllOpenScene":"1","AllowOpenHide":0,"AllHideOpenScene":0,"AllHardOpenScene":1,"RandNum":3)") + emptyLevels},
      {"a counter with a fraction", User(R"("AllOpenScene":1.5,"AllowOpenHide":0,"AllHideOpenScene":0,"AllHardOpenScene":1,"RandNum":3)") + emptyLevels},
      {"user members out of order", User(R"("AllowOpenHide":0,"AllOpenScene":1,"AllHideOpenScene":0,"AllHardOpenScene":1,"RandNum":3)") + emptyLevels},
      {"an extra user member", R"({"user":{)" + counters + R"(,"openId":"","HardScene":2,"more":1},)" + emptyLevels},
      {"openId not a text", R"({"user":{)" + counters + R"(,"openId":5,"HardScene":2},)" + emptyLevels},
      {"two stars", User(counters) + R"("level":{"openScene":{"f1":{"S":2}},"hideScene":{},"hardScene":{}}})"},
      {"W not a text", User(counters) + R"("level":{"openScene":{"f1":{"W":true,"S":1}},"hideScene":{},"hardScene":{}}})"},
      {"S missing", User(counters) + R"("level":{"openScene":{"f1":{"W":"t"}},"hideScene":{},"hardScene":{}}})"},
      {"a stage that is no object", User(counters) + R"("level":{"openScene":{"f1":3},"hideScene":{},"hardScene":{}}})"},
      {"level objects swapped", User(counters) + R"("level":{"hideScene":{},"openScene":{},"hardScene":{}}})"},
      {"an array at the top", "[]"},
  };
  for (const auto& [what, text] : refused) {
    // Declared inside the loop, so a message left by an earlier row cannot pass for this one's.
    std::string error;
    EXPECT_FALSE(progress::ReadProgressText(text, error)) << what;
    EXPECT_FALSE(error.empty()) << what;
  }
  std::string error;
  EXPECT_FALSE(progress::ReadProgressText(User(counters) + "\n" + R"("level":{"openScene":{"f1":{"S":2}},"hideScene":{},"hardScene":{}}})", error));
  EXPECT_EQ(error, "level.openScene[0].S (line 2, column 33): stars must be 0, 1 or 3") << "the place in the text";
}

// The shape of these texts is right, so reading must succeed and only the comparison with the
// lists may refuse them. Keeping the two apart lets a text be parsed without knowing the game's
// lists.
TEST(ProgressText, CountersMustFitThisGamesLists) {
  // Each value lies just outside its range: 5 against a limit of 4, 3 against 2, -1 below 0, and
  // 12 and 2 on either side of the range 3 to 11 for RandNum.
  const std::pair<const char*, std::string> cases[] = {
      {"classic counter past its list and one more", R"("AllOpenScene":5,"AllowOpenHide":0,"AllHideOpenScene":0,"AllHardOpenScene":1,"RandNum":3)"},
      {"hidden allowance past its list", R"("AllOpenScene":1,"AllowOpenHide":3,"AllHideOpenScene":0,"AllHardOpenScene":1,"RandNum":3)"},
      {"a negative counter", R"("AllOpenScene":1,"AllowOpenHide":0,"AllHideOpenScene":-1,"AllHardOpenScene":1,"RandNum":3)"},
      {"RandNum beyond 11", R"("AllOpenScene":1,"AllowOpenHide":0,"AllHideOpenScene":0,"AllHardOpenScene":1,"RandNum":12)"},
      {"RandNum 2", R"("AllOpenScene":1,"AllowOpenHide":0,"AllHideOpenScene":0,"AllHardOpenScene":1,"RandNum":2)"},
  };
  const std::string levels = R"("level":{"openScene":{},"hideScene":{},"hardScene":{}}})";
  for (const auto& [what, counters] : cases) {
    std::string error;
    const auto text = progress::ReadProgressText(User(counters) + levels, error);
    ASSERT_TRUE(text) << what << ": " << error;
    EXPECT_FALSE(progress::FitsStageLists(*text, kLists, error)) << what;
  }
  std::string error;
  std::string negative = User(R"("AllOpenScene":1,"AllowOpenHide":0,"AllHideOpenScene":0,"AllHardOpenScene":1,"RandNum":3)") + levels;
  // The 13 characters replaced are the quoted name, the colon and the digit 2, so the text stays
  // well formed and only the value changes. User has no parameter for this member, hence the edit.
  negative.replace(negative.find("\"HardScene\":2"), 13, "\"HardScene\":-1");
  const auto negativeText = progress::ReadProgressText(negative, error);
  ASSERT_TRUE(negativeText) << error;
  EXPECT_FALSE(progress::FitsStageLists(*negativeText, kLists, error)) << "a negative challenge count";
  // The counters stand at the highest values the lists allow: 3 + 1 = 4 classic, 2 and 2 hidden, 2
  // + 1 = 3 challenge. RandNum 0 is accepted although 1 and 2 lie below the range, since the
  // writer gives 0 for a store without that key.
  const auto recount = progress::ReadProgressText(
      User(R"("AllOpenScene":4,"AllowOpenHide":2,"AllHideOpenScene":2,"AllHardOpenScene":3,"RandNum":0)") + levels, error);
  ASSERT_TRUE(recount) << error;
  EXPECT_TRUE(progress::FitsStageLists(*recount, kLists, error)) << "one past each list after a start-up recount: " << error;
}

// The clear goes by the counters found in the store, so they must be read before they are removed.
// With AllOpenScene 2 it covers f1 and w1, and the star of w2, the third stage, remains. The
// hidden and challenge counters of 1 cover x1 and h001. Afterwards the three start values are set
// again.
TEST(ProgressText, ClearingKeepsTheGuestCopyAndAFreshStartOpensOneOfEach) {
  eng::Preferences prefs = eng::Preferences::OpenInMemory();
  Store(prefs, {{"AllOpenScene", 2}, {"AllowOpenHide", 1}, {"AllHideOpenScene", 1}, {"AllHardOpenScene", 1},
                {"RandNum", 7}, {"f1WinStar", 3}, {"f1isPerfect", 1}, {"w1isWin", 0, "true"}, {"w2WinStar", 1},
                {"x1WinStar", 3}, {"h001WinStar", 1}, {"VisitorData", 0, "{}"}, {"f1isntFirstTime", 1}});
  progress::FreshStart(prefs, kLists);
  // VisitorData and f1isntFirstTime must survive: the clear removes the star, perfect and open
  // keys of the covered stages, and other keys stay even when they begin with such a stage's name.
  ExpectStore(prefs, {{"AllOpenScene", 1}, {"AllHardOpenScene", 1}, {"RandNum", 3}, {"AllowOpenHide", {}},
                      {"AllHideOpenScene", {}}, {"f1WinStar", {}}, {"f1isPerfect", {}}, {"w1isWin", {}},
                      {"x1WinStar", {}}, {"h001WinStar", {}}, {"VisitorData", 0, "{}"}, {"f1isntFirstTime", 1},
                      {"w2WinStar", 1}},
              "a stage beyond the counters stays");
}

}  // namespace

}  // namespace game
