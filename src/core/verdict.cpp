#include "core/verdict.h"

#include <sstream>

#include "core/time_tolerance.h"
#include "platform/json/number_text.h"

namespace game {

namespace {

int CountRecordedHits(const std::vector<const HitRecord*>& nodes) {
  int total = 0;
  for (const HitRecord* node : nodes) total += static_cast<int>(node->getTriggerTime.size());
  return total;
}

// Examines the nodes in order; a node hit more or fewer times than it expects ends the scan.
void ExamineNodes(const std::vector<const HitRecord*>& nodes, int degree, Verdict& v) {
  for (const HitRecord* node : nodes) {
    if (node->getTriggerTime.size() != node->rightTimes.size()) {
      v.orderRight = false;
      return;
    }
    for (size_t k = 0; k < node->getTriggerTime.size(); ++k) {
      if (HitOnTime(degree, node->rightTimes[k], node->getTriggerTime[k])) v.rightCount += 1;
    }
    if (node->nodeNum.size() != node->rightNodeNum.size()) {
      v.orderRight = false;
      return;
    }
    if (node->nodeNum != node->rightNodeNum) v.orderRight = false;
  }
}

float Ratio(float rightCount, float nodePlayCount) { return rightCount / nodePlayCount; }

}  // namespace

Verdict JudgeAttempt(const std::vector<const HitRecord*>& nodes, float nodePlayCount, int degree) {
  Verdict v;
  v.recordedHits = CountRecordedHits(nodes);
  if (static_cast<float>(v.recordedHits) != nodePlayCount) return v;
  v.countsMatched = true;
  ExamineNodes(nodes, degree, v);
  // 0/0 is not a number and loses, as a stage without expected plays must.
  const double ratio = Ratio(v.rightCount, nodePlayCount);
  v.won = ratio > 0.67 && v.orderRight;
  return v;
}

int StarsFor(float rightCount, float nodePlayCount) { return Ratio(rightCount, nodePlayCount) < 1.0f ? 1 : 3; }

std::string VerdictLogLine(const Verdict& verdict, float nodePlayCount) {
  // Numbers in the general form with 7 significant digits, as the game's logs always had them.
  std::ostringstream line;
  line << eng::FormatTextNumber(verdict.rightCount) << "--" << eng::FormatTextNumber(nodePlayCount) << "对率"
       << eng::FormatTextNumber(Ratio(verdict.rightCount, nodePlayCount)) << "判断" << (verdict.orderRight ? "True" : "False");
  return line.str();
}

}  // namespace game
