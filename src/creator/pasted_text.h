#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace game {

// The most a pasted level text may hold, in bytes. A stage of the board's 315 grid points, every
// one a node with a long answer, stays far below it; anything longer is refused unread.
inline constexpr std::size_t kPastedTextLimit = 64 * 1024;

// Why a pasted level text is refused.
enum class PasteProblem {
  None,
  TooLong,        // beyond kPastedTextLimit
  NotALevelText,  // not JSON, or no "stage1" holding "lights" and "answer"
  WrongData,      // a member the builder needs is missing or of the wrong type
};

struct PasteCheck {
  PasteProblem problem = PasteProblem::None;
  std::string detail;  // one line for the log
  bool ok() const { return problem == PasteProblem::None; }
};

// A pasted text as the creator's reload takes it onto the board, and as the creator menu takes
// it into play. Both check the whole text before anything is built; an empty text is for the
// caller to ignore.
PasteCheck CheckCreatorPaste(std::string_view text);
PasteCheck CheckPlayPaste(std::string_view text);

// The caption that tells the player why (its design text); empty for None.
std::string_view CaptionOf(PasteProblem problem);

}  // namespace game
