/*
 * Compares two hit distances of one ripple, with a fixed or a proportional window.
 */
#include "core/same_beat.h"

#include <algorithm>

namespace game {

bool SameBeatUnlimited(float previous, float current) {
  return previous - 0.2f < current && current < previous + 0.2f;
}

bool SameBeatLayered(double previous, double current) {
  // A previous distance of 2 gives a window of 0.2, and 10 gives the cap of 0.5. At 0 the window
  // is empty, so not even an equal distance matches.
  const double window = std::min(0.1 * previous, 0.5);
  return previous - window < current && current < previous + window;
}

}  // namespace game
