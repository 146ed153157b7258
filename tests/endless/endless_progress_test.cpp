// The node-count progression as one rule, by table: the launch mapping, credits, take-backs and
// the saturation at 11.
#include <gtest/gtest.h>

#include <vector>

#include "endless/endless_progress.h"

namespace game {
namespace {

using E = EndlessEvent;

// The cases sit on both sides of each border: up to 6 gives 3 nodes, 7 to 10 give 4, and from 11
// on it is 5. Zero and negative counts also end at 3.
TEST(EndlessProgress, LaunchMapsTheStoredCountAndStoresItBack) {
  const std::pair<int, int> cases[] = {{0, 3}, {3, 3}, {6, 3}, {7, 4}, {10, 4}, {11, 5}, {40, 5}, {-2, 3}};
  for (const auto& [stored, count] : cases) {
    // The starting values differ from the expected ones, so a field that Launch failed to reset
    // would show.
    EndlessProgress before{9, 4, false, true};
    const EndlessStep step = StepEndlessProgress(before, E::Launch, {false, false, stored});
    EXPECT_EQ(step.after.nodeCount, count) << stored;
    EXPECT_EQ(step.after.randLevel, 0);
    EXPECT_TRUE(step.after.randIsFristWin);
    EXPECT_EQ(step.storeRandNum, count);
  }
}

// One transition: the state before, the event with its facts, and the state and stored count
// expected after it. An empty "stored" means that the step must ask for no write at all, which
// differs from writing an unchanged count.
struct Row {
  const char* what;
  EndlessProgress before;
  E event;
  EndlessFacts facts;
  EndlessProgress after;
  std::optional<int> stored;
};

// The fields are, in order, whether the stage is an endless one, whether it is special, and the
// stored count. The last is 0 here because the launch test is the one that passes a count to be
// mapped.
constexpr EndlessFacts kRand{true, false, 0};
constexpr EndlessFacts kRandSpecial{true, true, 0};
constexpr EndlessFacts kClassic{false, false, 0};

TEST(EndlessProgress, EachEventByTable) {
  // States read as node count, credits, first-win flag, retry flag. A win at {3, 2} makes the
  // third credit, which equals the node count, so the state becomes {4, 0}. A retry undoes exactly
  // that: from {4, 0} it returns to {3, 2}, the last credit before the step up.
  const Row rows[] = {
      {"a win credits one stage", {3, 1, true, false}, E::Win, kRand, {3, 2, true, false}, 3},
      {"the third win at 3 nodes raises the count", {3, 2, true, false}, E::Win, kRand, {4, 0, true, false}, 4},
      {"at 11 the credits go on counting", {11, 10, true, false}, E::Win, kRand, {11, 11, true, false}, 11},
      {"and past 11 the count stays", {11, 11, true, false}, E::Win, kRand, {11, 12, true, false}, 11},
      {"a special stage earns nothing from the judge", {5, 2, true, false}, E::Win, kRandSpecial, {5, 2, true, false}, {}},
      {"a win after a retry is credited by next, not the judge", {3, 2, false, true}, E::Win, kRand, {3, 2, false, true}, {}},
      {"a classic win changes nothing", {3, 2, true, false}, E::Win, kClassic, {3, 2, true, false}, {}},
      {"retry takes the credit back", {3, 2, true, false}, E::WinPanelRetry, kRand, {3, 1, false, true}, {}},
      {"retry at level 0 steps the count down", {4, 0, true, false}, E::WinPanelRetry, kRand, {3, 2, false, true}, {}},
      {"retry at 3 nodes and level 0 keeps both", {3, 0, true, false}, E::WinPanelRetry, kRand, {3, 0, false, true}, {}},
      {"retry of a special stage takes nothing back", {6, 2, true, false}, E::WinPanelRetry, kRandSpecial, {6, 2, false, true}, {}},
      {"a second retry takes nothing more", {3, 1, false, true}, E::WinPanelRetry, kRand, {3, 1, false, true}, {}},
      {"retry outside the endless mode does nothing", {3, 1, true, false}, E::WinPanelRetry, kClassic, {3, 1, true, false}, {}},
      {"next after a retry's replay credits it", {3, 2, false, true}, E::WinPanelNext, kRand, {4, 0, true, true}, 4},
      {"next after a first win credits nothing more", {3, 2, true, false}, E::WinPanelNext, kRand, {3, 2, true, false}, {}},
      {"next at 11 keeps the count and the credits", {11, 10, false, true}, E::WinPanelNext, kRand, {11, 11, true, true}, 11},
      {"a classic next never changes the counters", {3, 2, false, false}, E::WinPanelNext, kClassic, {3, 2, true, false}, {}},
      {"win-panel back", {3, 2, false, true}, E::WinPanelBack, kRand, {3, 2, true, true}, {}},
      {"in-stage retry asks for a replay", {5, 1, true, false}, E::InStageRetry, kRand, {5, 1, true, true}, {}},
      {"in-stage retry elsewhere asks nothing", {5, 1, true, false}, E::InStageRetry, kClassic, {5, 1, true, false}, {}},
      {"in-stage back", {5, 1, false, true}, E::InStageBack, kRand, {5, 1, true, false}, {}},
      {"the menu's entry starts a new stage", {5, 1, false, true}, E::NewStageEntry, kRand, {5, 1, false, false}, {}},
  };
  for (const Row& row : rows) {
    const EndlessStep step = StepEndlessProgress(row.before, row.event, row.facts);
    EXPECT_EQ(step.after.nodeCount, row.after.nodeCount) << row.what;
    EXPECT_EQ(step.after.randLevel, row.after.randLevel) << row.what;
    EXPECT_EQ(step.after.randIsFristWin, row.after.randIsFristWin) << row.what;
    EXPECT_EQ(step.after.randRetry, row.after.randRetry) << row.what;
    // Comparing the optionals checks both whether a write is asked for and its value.
    EXPECT_EQ(step.storeRandNum, row.stored) << row.what;
  }
}

// The road the rules are written for: win at 3 nodes with two credits, retry, win the replay,
// next; and the count grows 3 wins at 3, 4 at 4 ... 10 at 10, then stays at 11.
TEST(EndlessProgress, SequencesOfEventsFollowTheRoadsThePlayerTakes) {
  EndlessProgress p{3, 2, true, false};
  std::optional<int> stored;
  // Feeds each result into the next event. "stored" keeps the last count written, as the saved
  // preference would, so a step without a write leaves the older value in place.
  const auto apply = [&](E event, EndlessFacts facts = kRand) {
    const EndlessStep step = StepEndlessProgress(p, event, facts);
    p = step.after;
    if (step.storeRandNum) stored = step.storeRandNum;
  };
  apply(E::Win);
  EXPECT_EQ(p.nodeCount, 4);
  EXPECT_EQ(p.randLevel, 0);
  EXPECT_EQ(stored, 4);
  apply(E::WinPanelRetry);
  EXPECT_EQ(p.nodeCount, 3);
  EXPECT_EQ(p.randLevel, 2);
  EXPECT_EQ(stored, 4);  // the retry does not rewrite "RandNum"
  apply(E::Win);         // the replay, never special
  // The replayed win left {3, 2} alone because the first-win flag is off after a retry; this event
  // adds the credit and so reaches {4, 0} again.
  apply(E::WinPanelNext);
  EXPECT_EQ(p.nodeCount, 4);
  EXPECT_EQ(p.randLevel, 0);

  // The lambda captures p by reference, so assigning a new state here restarts the sequence for
  // the calls below.
  p = {3, 0, true, false};
  // Indexed directly by node count, so 12 slots cover 0 to 11. The bound asserted in the loop
  // keeps the next index inside the vector.
  std::vector<int> winsAt(12, 0);
  for (int win = 0; win < 200; ++win) {
    winsAt[static_cast<std::size_t>(p.nodeCount)] += 1;
    apply(E::Win);
    // After a first win this must add nothing; a second credit here would halve the wins counted
    // at each node count.
    apply(E::WinPanelNext);
    ASSERT_LE(p.nodeCount, kMostEndlessNodes);
  }
  // Going from 3 to 11 nodes takes 3 + 4 + ... + 10 = 52 wins.
  for (int count = 3; count <= 10; ++count) EXPECT_EQ(winsAt[static_cast<std::size_t>(count)], count) << count;
  EXPECT_EQ(p.nodeCount, 11);
  // The other 148 of the 200 wins are credited at 11 nodes, where the level is no longer reset.
  EXPECT_GT(p.randLevel, 11);
}

}  // namespace
}  // namespace game
