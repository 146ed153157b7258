#pragma once

namespace eng {

// Constant within a frame. Game time advances by the frame's dt; unscaled time never scales.
struct FrameTime {
  double time = 0;
  double deltaTime = 0;
  double unscaledTime = 0;
  double unscaledDeltaTime = 0;
  double timeScale = 1;
  long long frameCount = 0;
};

}  // namespace eng
