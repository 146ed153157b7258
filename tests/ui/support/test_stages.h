#pragma once
#include <string>

#include "support/screens_game.h"

namespace game::ui_test {

// "FourNodes": four sound nodes on a line to the right of the answer point, a note a second.
// A tap on the answer (0, 0) wins with three stars; a tap at kOneStarTap keeps the order but
// sounds the second note early, which wins with one star.
inline constexpr const char* kFourNodes = "FourNodes";
inline constexpr eng::Vec3 kAnswer{0, 0, 0};
inline constexpr eng::Vec3 kOneStarTap{0, 3.2f, 0};
// A tap beyond the last node: the nodes sound in the reverse order, which loses.
inline constexpr eng::Vec3 kLosingTap{12, 0, 0};
void AddFourNodes(ScreensGame& game, const std::string& name = kFourNodes, const std::string& moreObjects = "");

// Stage list templates a test lays over the shipped data: "TestList" (tag "PanelLevel", pages
// "Normal" and "Hide") and "TestHard" ("Hard"), each scroller a recording TestScroller.
void AddTestLists(ScreensGame& game);

// Enters the stage, waits for the melody's end, taps, and waits for the verdict's END.
bool PlayTo(ScreensGame& game, const std::string& stage, eng::Vec3 tap);
// ... and then until the win panel's buttons act.
bool WinTo(ScreensGame& game, const std::string& stage, eng::Vec3 tap);

}  // namespace game::ui_test
