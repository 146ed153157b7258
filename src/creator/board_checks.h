#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace game {

// What the play button checks before a test run, in the order the checks run.
enum class BoardCheck { NoAnswerPoint, NoSoundNode, EndlessReflection, SharedPosition, OnTheAnswerPoint };

// The caption of a failed check (its simplified-Chinese design text, the key of its row in the
// text table).
std::string_view CaptionOf(BoardCheck check);

struct BoardFacts {
  eng::Vec3 answerPoint;
  bool hasSoundNode = false;
  // Objects tagged as reflectors (layers of layered reflectors included), and how many of them
  // are unlimited reflectors.
  int reflectorObjects = 0;
  int unlimitedReflectors = 0;
  bool hasMuffler = false;
  std::vector<eng::Vec3> nodes;  // the board's nodes, in list order
};

// Two positions are one when they meet in the plane the level text keeps (x and y): the text
// drops depth, so nodes apart only in depth would load on top of each other.
bool SamePlace(eng::Vec3 a, eng::Vec3 b);

// The checks B to E that fail, in the order their captions show (D once for every ordered pair
// of nodes at one place, E once for every node and every node of the list while the node lies
// on the answer point). Check A is the caller's: without an answer point nothing else runs.
std::vector<BoardCheck> FailedChecks(const BoardFacts& board);

}  // namespace game
