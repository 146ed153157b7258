#pragma once

namespace game {

// Half-width of the window around an expected hit time r at a stage difficulty (1 to 3; any
// other value counts as 1). Single precision, so x = 0.1 exactly falls into the 0.15 floor.
float TimeTolerance(int degree, float expectedTime);

// r - tol <= t <= r + tol.
bool HitOnTime(int degree, float expectedTime, float recordedTime);

}  // namespace game
