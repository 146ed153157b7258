/*
 * Opens the game window and a renderer for it, then publishes the output size and density to the
 * shared screen info. Open builds in stages, each recorded in a member, so the destructor can undo
 * a start that failed part way. The fullscreen and size queries accept a window that was never
 * opened.
 */
#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include "platform/log.h"
#include "platform/render/screen.h"

namespace eng {

SdlWindow::~SdlWindow() {
  // The renderer draws into the window, so it goes first, and the video subsystem goes last.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::Open(const AppIdentity& identity, const WindowOptions& options) {
  // Volume controls and screensaver lists show this name, not SDL's default.
  SDL_SetHint(SDL_HINT_APP_NAME, identity.name.c_str());
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // Touch screens send touches; the mouse stays the mouse.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    LogError(std::string("window: SDL video could not start: ") + SDL_GetError());
    return false;
  }
  // Recorded at once, so the destructor balances this start even if the window or renderer fails
  // below.
  videoStarted_ = true;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(identity.windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, flags);
  if (!window_) {
    LogError(std::string("window: cannot open a window: ") + SDL_GetError());
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 320, 180);
  Uint32 accelerated = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
  if (options.vsync) accelerated |= SDL_RENDERER_PRESENTVSYNC;
  // Index -1 lets SDL pick the first driver that supports the requested flags; only if none does
  // is software tried.
  renderer_ = SDL_CreateRenderer(window_, -1, accelerated);
  if (!renderer_) {
    LogWarning(std::string("window: no accelerated renderer (") + SDL_GetError() + "); drawing in software");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  if (!renderer_) {
    LogError(std::string("window: cannot make a renderer: ") + SDL_GetError());
    return false;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  LogInfo(std::string("window: drawing with ") + (info.name ? info.name : "an unnamed renderer"));
  UpdateScreenInfo();
  return true;
}

bool SdlWindow::fullscreen() const {
  // The desktop flag contains the plain fullscreen bit as well, so the whole mask is compared
  // rather than tested for non-zero.
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlWindow::ToggleFullscreen() {
  if (!window_) return;
  if (SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    LogWarning(std::string("window: cannot change fullscreen: ") + SDL_GetError());
}

float SdlWindow::PixelsPerPoint() const {
  if (!window_ || !renderer_) return 1;
  int points = 0, pixels = 0, unused = 0;
  SDL_GetWindowSize(window_, &points, &unused);
  SDL_GetRendererOutputSize(renderer_, &pixels, &unused);
  // A window 1280 points wide with 2560 output pixels gives 2; an unusable size on either side
  // gives 1.
  return points > 0 && pixels > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.0f;
}

void SdlWindow::UpdateScreenInfo() const {
  if (!renderer_) return;
  int w = 0, h = 0;
  // A failed query or an empty output leaves the previous screen values in place, so no zero size
  // is published.
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
  ScreenInfo& screen = Screen();
  screen.width = w;
  screen.height = h;
  screen.dpiScale = PixelsPerPoint();
}

}  // namespace eng
