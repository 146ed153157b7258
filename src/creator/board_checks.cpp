/*
 * Tests a snapshot of the board before a run and lists what is wrong with it, one entry per
 * caption to show. FailedChecks reads just the BoardFacts it is given, and CaptionOf turns an
 * entry into its text.
 */
#include "creator/board_checks.h"

namespace game {

namespace {

// The engine's vector equality: the squared distance below 1e-10.
constexpr float kSamePlaceSquared = 1e-10f;

}  // namespace

std::string_view CaptionOf(BoardCheck check) {
  switch (check) {
    case BoardCheck::NoAnswerPoint: return "您还没有放置波纹点呢";
    case BoardCheck::NoSoundNode: return "您还没有放置音点呢";
    case BoardCheck::EndlessReflection:
      return "您的设计会造成不可预算的无限循环，建议添加消音器或改为有限次数的反射器";
    case BoardCheck::SharedPosition: return "有音点位置重复了，请您再次检查";
    case BoardCheck::OnTheAnswerPoint: return "有音点位置与正确答案位置重复了，请您再次检查";
  }
  return {};
}

bool SamePlace(eng::Vec3 a, eng::Vec3 b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  // The limit applies to the squared distance, so it means 0.00001 units: a gap of 0.000005 counts
  // as one place, 0.00002 does not.
  return dx * dx + dy * dy < kSamePlaceSquared;
}

std::vector<BoardCheck> FailedChecks(const BoardFacts& board) {
  std::vector<BoardCheck> failed;
  if (!board.hasSoundNode) failed.push_back(BoardCheck::NoSoundNode);
  if (board.reflectorObjects >= 2 && board.unlimitedReflectors >= 2 && !board.hasMuffler)
    failed.push_back(BoardCheck::EndlessReflection);
  for (std::size_t i = 0; i < board.nodes.size(); ++i) {
    // Two nodes at one place add SharedPosition twice. The answer test does not depend on i != j,
    // so a lone node is tested too; with three nodes, one on the answer point adds three entries.
    for (std::size_t j = 0; j < board.nodes.size(); ++j) {
      if (i != j && SamePlace(board.nodes[i], board.nodes[j])) failed.push_back(BoardCheck::SharedPosition);
      if (SamePlace(board.nodes[i], board.answerPoint)) failed.push_back(BoardCheck::OnTheAnswerPoint);
    }
  }
  return failed;
}

}  // namespace game
