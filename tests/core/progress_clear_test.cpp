#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/progress_keys.h"
#include "core/progress_restore.h"
#include "platform/storage/preferences.h"

namespace game {

namespace {

const std::vector<std::string> kClassic = {"f1", "w1"};
const std::vector<std::string> kHidden = {"x1"};
const std::vector<std::string> kChallenge = {"h001", "h002"};
const progress::StageLists kLists{kClassic, kHidden, kChallenge};

// A damaged counter never makes the clear read past its list: one beyond the list clears the
// whole list, a negative one covers no stage. Every counter goes either way.
TEST(ProgressClear, ADamagedCounterClearsNoFurtherThanItsList) {
  struct Case {
    const char* what;
    int stored;
    bool stagesCleared;
  };
  const Case cases[] = {
      {"beyond the list", 99, true},
      {"negative", -5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::Preferences prefs = eng::Preferences::OpenInMemory();
    for (const char* counter : {"AllOpenScene", "AllHideOpenScene", "AllHardOpenScene"}) prefs.SetInt(counter, c.stored);
    for (const char* stage : {"f1", "w1", "x1", "h001", "h002"}) prefs.SetInt(progress::WinStarKey(stage), 1);
    progress::ClearLocalProgress(prefs, kLists);
    for (const char* counter : {"AllOpenScene", "AllHideOpenScene", "AllHardOpenScene"})
      EXPECT_FALSE(prefs.HasKey(counter)) << counter;
    for (const char* stage : {"f1", "w1", "x1", "h001", "h002"})
      EXPECT_EQ(prefs.HasKey(progress::WinStarKey(stage)), !c.stagesCleared) << stage;
  }
}

}  // namespace

}  // namespace game
