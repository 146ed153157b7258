#pragma once
#include <string>

#include "support/stage_fixture.h"

namespace game {

namespace core_test {

// The classic stage list of the harness's stages f1, w1 and w2 (a "Normal" list with its
// filler and one live cell per stage), shown the way the player leaves it for a stage, and
// the three stages: one note each, no demonstration.
void AddClassicList(GameHarness& game);
// Game stage LEVEL with the list shown, then the frame of its first hooks.
void ShowClassicList(GameHarness& game);
// Enters a stage from its cell and wins it at once with three stars; false when no win is shown.
bool WinFromList(GameHarness& game, const std::string& stage);

}  // namespace core_test

}  // namespace game
