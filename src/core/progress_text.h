#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/progress_keys.h"
#include "platform/json/json.h"

namespace game {

namespace progress {

// One recorded stage: {"S":n} (short) or {"W":w,"S":n}.
struct StageEntry {
  std::string name;
  bool shortForm = false;
  std::string w;  // "t" in every text the game writes
  int stars = 0;  // 0, 1 or 3
};

// A progress text read with its whole shape checked: "user" with its seven members and "level"
// with "openScene", "hideScene" and "hardScene", in the order the writer emits them, since
// several readers take members by position.
struct ProgressText {
  int allOpenScene = 0, allowOpenHide = 0, allHideOpenScene = 0, allHardOpenScene = 0, randNum = 0;
  std::string openId;
  int hardSceneCount = 0;
  std::vector<StageEntry> openScene, hideScene, hardScene;
  eng::Json level;  // the "level" object as read, for comparisons
};

// Nothing (with one line in `error`) when the text does not parse or lacks a member, has one
// of the wrong type or in the wrong place, or carries stars other than 0, 1 and 3.
std::optional<ProgressText> ReadProgressText(std::string_view text, std::string& error);

// Whether its counters fit this device's lists, so a restore cannot index beyond them; the
// classic and challenge counters may run one past their list (the start-up recount counts the
// always-open first stage again once it has its own open flag). RandNum is 0 or 3 to 11.
bool FitsStageLists(const ProgressText& text, const StageLists& lists, std::string& error);

// Two texts differ when their "level" objects differ (names, order and values) or "user"
// differs at positions 0, 1, 2 or 4; position 3 ("AllHardOpenScene") may differ by 1.
bool ProgressDiffers(const ProgressText& first, const ProgressText& second);

// Recorded stages whose stars are not 0, over the three lists.
int CountWonStages(const ProgressText& text);

}  // namespace progress

}  // namespace game
