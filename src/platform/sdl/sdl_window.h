#pragma once
#include "platform/app_identity.h"

struct SDL_Window;
struct SDL_Renderer;

namespace eng {

struct WindowOptions {
  int width = 1280;   // window size in points when windowed
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
};

// The game's window and its renderer: resizable, high-DPI aware (the renderer works in output
// pixels, which the screen info reports), fullscreen on the desktop's own mode.
class SdlWindow {
 public:
  SdlWindow() = default;
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Titled and named by the identity. False (logged) when SDL video, the window or every
  // renderer fails.
  bool Open(const AppIdentity& identity, const WindowOptions& options);
  bool isOpen() const { return renderer_ != nullptr; }

  void ToggleFullscreen();
  bool fullscreen() const;
  // Output pixels per window point (mouse coordinates come in points).
  float PixelsPerPoint() const;
  // Copies the renderer's output size and the pixel density into Screen().
  void UpdateScreenInfo() const;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool videoStarted_ = false;
};

}  // namespace eng
