/*
 * Computes how endless-mode events move the node count and the credits, without touching any live
 * object. Win gives a credit, WinPanelRetry takes it back and clears randIsFristWin, and
 * WinPanelNext returns it once the replay is won, so repeated retries of one stage cannot add or
 * remove more than one credit.
 */
#include "endless/endless_progress.h"

namespace game {

namespace {

// One credited stage: the node count grows when the credits reach it, and stays at its most
// while the credits go on counting.
void Credit(EndlessStep& step) {
  EndlessProgress& p = step.after;
  p.randLevel += 1;
  // At 3 nodes the third credit makes randLevel 3, so the count becomes 4 and the credits restart
  // at 0. At 11 nodes the two are equal just once, and later credits run on to 12 and beyond.
  if (p.randLevel == p.nodeCount) {
    if (p.nodeCount < kMostEndlessNodes) {
      p.nodeCount += 1;
      p.randLevel = 0;
    } else {
      p.nodeCount = kMostEndlessNodes;
    }
  }
  step.storeRandNum = p.nodeCount;
}

// Undoes Credit across a step: 4 nodes with 0 credits goes back to 3 nodes with 2. At 3 nodes with
// 0 credits nothing changes.
void TakeCreditBack(EndlessProgress& p) {
  if (p.randLevel > 0) {
    p.randLevel -= 1;
  } else if (p.nodeCount != kFewestEndlessNodes) {
    p.nodeCount -= 1;
    p.randLevel = p.nodeCount - 1;
  }
}

}  // namespace

int EndlessNodeCountFor(int storedRandNum) {
  if (storedRandNum <= 6) return 3;
  if (storedRandNum <= 10) return 4;
  return 5;
}

EndlessStep StepEndlessProgress(const EndlessProgress& before, EndlessEvent event, const EndlessFacts& facts) {
  EndlessStep step{before, std::nullopt};
  EndlessProgress& p = step.after;
  switch (event) {
    case EndlessEvent::Launch:
      p.nodeCount = EndlessNodeCountFor(facts.storedRandNum);
      p.randLevel = 0;
      p.randIsFristWin = true;
      // The mapped count replaces the stored one: a stored 11 becomes 5, and a next launch with no
      // credit in between maps that 5 to 3.
      step.storeRandNum = p.nodeCount;
      break;
    case EndlessEvent::Win:
      if (facts.inRand && p.randIsFristWin && !facts.special) Credit(step);
      break;
    case EndlessEvent::WinPanelNext:
      // The credit a win-panel retry took back, now that the replay is won.
      if (facts.inRand && !p.randIsFristWin && !facts.special) Credit(step);
      p.randIsFristWin = true;
      break;
    case EndlessEvent::WinPanelRetry:
      if (!facts.inRand) break;
      p.randRetry = true;
      if (p.randIsFristWin && !facts.special) TakeCreditBack(p);
      p.randIsFristWin = false;
      break;
    case EndlessEvent::WinPanelBack:
      p.randIsFristWin = true;
      break;
    case EndlessEvent::InStageRetry:
      if (facts.inRand) p.randRetry = true;
      break;
    case EndlessEvent::InStageBack:
      p.randIsFristWin = true;
      p.randRetry = false;
      break;
    case EndlessEvent::NewStageEntry:
      p.randRetry = false;
      break;
  }
  return step;
}

}  // namespace game
