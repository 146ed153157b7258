#pragma once
#include <optional>

namespace game {

// The endless mode's node-count progression as one pure rule. Every place that changes the
// counters (the launch, the verdict, the win panel, the in-stage panel, the stage entries) hands
// its event to StepEndlessProgress, so the judge and the win panel cannot disagree.
struct EndlessProgress {
  int nodeCount = 3;            // node count of the next new stage, 3 to 11
  int randLevel = 0;            // stages credited at the current node count
  bool randIsFristWin = true;   // the stage's credit has not been taken back by a win-panel retry
  bool randRetry = false;       // the next load of "Rand" replays the stored stage
};

enum class EndlessEvent {
  Launch,         // once per launch, from the stored "RandNum"
  Win,            // a won attempt, at the verdict
  WinPanelNext,
  WinPanelRetry,
  WinPanelBack,
  InStageRetry,   // accepted by the in-stage panel
  InStageBack,    // accepted by the in-stage panel
  NewStageEntry,  // the main menu's endless entries, and the win panel's next once it has played out
};

struct EndlessFacts {
  bool inRand = false;     // the endless mode plays (level "Rand", creator closed)
  bool special = false;    // the active generator's stage is special
  int storedRandNum = 0;   // "RandNum" as stored (0 when absent); read by Launch only
};

struct EndlessStep {
  EndlessProgress after;
  // The node count to store in "RandNum": after the launch's mapping and after every credit,
  // never after a retry takes a credit back.
  std::optional<int> storeRandNum;
};

inline constexpr int kFewestEndlessNodes = 3;
inline constexpr int kMostEndlessNodes = 11;

// Node count of a launch: "RandNum" missing or up to 6 gives 3, 7 to 10 gives 4, 11 and more 5.
int EndlessNodeCountFor(int storedRandNum);

EndlessStep StepEndlessProgress(const EndlessProgress& before, EndlessEvent event, const EndlessFacts& facts);

}  // namespace game
