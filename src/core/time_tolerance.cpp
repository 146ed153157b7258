/*
 * Judges whether a recorded hit is close enough to its expected time.
 */
#include "core/time_tolerance.h"

namespace game {

namespace {

float FactorFor(int degree) {
  switch (degree) {
    case 2: return 0.2f;
    case 3: return 0.125f;
    default: return 0.25f;
  }
}

}  // namespace

// Expected time 2 at degree 1 gives x = 0.5 and a tolerance of 0.55; 0.4 at degree 3 gives 0.05,
// raised to 0.15. An expected time of 0 gets 0.05.
float TimeTolerance(int degree, float expectedTime) {
  const float x = FactorFor(degree) * expectedTime;
  if (x > 0.1f) return x + 0.05f;
  if (x > 0.0f) return 0.15f;
  return 0.05f;
}

bool HitOnTime(int degree, float expectedTime, float recordedTime) {
  const float tol = TimeTolerance(degree, expectedTime);
  return expectedTime - tol <= recordedTime && recordedTime <= expectedTime + tol;
}

}  // namespace game
