#pragma once

namespace eng {

// How late sounds are heard, from the frame period and the device's buffer.
// A sound stamped at its frame's time reaches the mixer within that frame and is rendered at
// the latest one device buffer later, so it is heard one frame, one buffer and a small allowance
// for the frame's own work after its stamp: at 60 Hz with 256-frame buffers, 24 ms.
// A moment (a contact found on the positions the last frame left, a note whose routine wakes in
// the frame after it was due) reaches the mixer up to a frame later than that; it is heard one
// frame period later still, the same for every moment, so moments keep their spacing exactly.
struct SoundTiming {
  double leadSeconds = 0;
  double momentLagSeconds = 0;
};

inline constexpr double kHandOverAllowanceSeconds = 0.002;

inline SoundTiming TimingFor(double framePeriodSeconds, double deviceBufferSeconds) {
  return {framePeriodSeconds + deviceBufferSeconds + kHandOverAllowanceSeconds, framePeriodSeconds};
}

}  // namespace eng
