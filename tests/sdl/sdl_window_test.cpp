/*
 * Opens a small window through SdlWindow and reads the title and the application-name hint back
 * from SDL itself, so the check covers what SDL holds.
 */
#include "platform/sdl/sdl_window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace eng {
namespace {

TEST(SdlWindow, TakesItsTitleAndNameFromTheApplication) {
  SdlWindow window;
  ASSERT_TRUE(window.Open({"window-test", "A window under test", "window-test"},
                          {.width = 320, .height = 180, .fullscreen = false, .vsync = false}));
  EXPECT_EQ(std::string(SDL_GetWindowTitle(window.window())), "A window under test");
  EXPECT_EQ(std::string(SDL_GetHint(SDL_HINT_APP_NAME)), "window-test");
}

}  // namespace
}  // namespace eng
