#pragma once

namespace eng {

// How late sounds are heard, from the frame period and the device's buffer.
// A frame's sounds reach the mixer once its logic has run, before its picture is drawn, and the
// stream runs at most one device buffer ahead of game time: a sound stamped at its frame's time
// is heard one buffer and a small allowance for the frame's logic after its stamp (7.3 ms with
// 256-frame buffers). A moment (a contact found on the positions the last frame left, a note
// whose routine wakes in the frame after it was due) is up to one frame past when it reaches the
// mixer; it is heard one frame period later still, the same for every moment, so moments keep
// their spacing exactly: 24 ms after the moment at 60 Hz.
struct SoundTiming {
  double leadSeconds = 0;
  double momentLagSeconds = 0;
};

inline constexpr double kHandOverAllowanceSeconds = 0.002;

inline SoundTiming TimingFor(double framePeriodSeconds, double deviceBufferSeconds) {
  return {deviceBufferSeconds + kHandOverAllowanceSeconds, framePeriodSeconds};
}

}  // namespace eng
