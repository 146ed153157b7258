#pragma once

namespace game {

// Whether a hit at distance c from the ripple's centre shares the beat of the previous hit at
// distance p by the same ripple. Unlimited nodes use a fixed window of 0.2 in single precision;
// use layers a window of 10% of p, at most 0.5, in double precision. Both bounds are strict.
bool SameBeatUnlimited(float previous, float current);
bool SameBeatLayered(double previous, double current);

}  // namespace game
