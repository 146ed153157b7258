#pragma once

namespace eng {

// The output surface in pixels, set by the backend (window size, or the headless size).
struct ScreenInfo {
  int width = 1920;
  int height = 1080;
  float dpiScale = 1;
};

ScreenInfo& Screen();

}  // namespace eng
