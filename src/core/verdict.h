#pragma once
#include <string>
#include <vector>

#include "core/hit_record.h"

namespace game {

// The verdict of one attempt over the sound nodes' hit records, in registry order.
struct Verdict {
  int recordedHits = 0;     // every recorded hit time of the attempt
  float rightCount = 0;     // hits within their time window
  bool orderRight = true;   // every examined node's order numbers matched
  bool countsMatched = false;  // the total equalled the expected note plays
  bool won = false;
};

// Wins when the counts match per node, the order numbers match, and more than 0.67 of the
// expected plays are on time (the quotient taken in single precision).
Verdict JudgeAttempt(const std::vector<const HitRecord*>& nodes, float nodePlayCount, int degree);

// 3 for a won attempt with every play on time, else 1.
int StarsFor(float rightCount, float nodePlayCount);

// "3--4对率0.75判断True": the verdict's log line.
std::string VerdictLogLine(const Verdict& verdict, float nodePlayCount);

}  // namespace game
