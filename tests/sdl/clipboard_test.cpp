/*
 * Expects text with quotes, a line break and multi-byte characters back unchanged from the system
 * clipboard; the window comes first because SDL's clipboard needs video running.
 */
#include <gtest/gtest.h>

#include "platform/sdl/sdl_clipboard.h"
#include "platform/sdl/sdl_window.h"

namespace eng {
namespace {

TEST(SdlClipboard, CopiesOutAndPastesBackThroughTheDesktop) {
  SdlWindow window;
  ASSERT_TRUE(window.Open({"sdl_tests", "clipboard", "sdl_tests"}, {.width = 64, .height = 64, .fullscreen = false, .vsync = false}));
  SdlClipboard clipboard;
  ASSERT_TRUE(clipboard.SetText("{\"level\": \"波紋\"}\nsecond line"));
  EXPECT_EQ(clipboard.Text(), "{\"level\": \"波紋\"}\nsecond line");
}

}  // namespace
}  // namespace eng
