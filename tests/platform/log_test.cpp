/*
 * Checks what log text looks like once printed. The first test feeds PrintableForLog a table of
 * inputs and demands valid UTF-8 back. The others go through LogError and LogDebug and read the
 * captured stderr, with a listener counting the debug lines.
 */
#include "platform/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/storage/text_safety.h"

namespace eng {
namespace {

TEST(PrintableForLog, KeepsUtf8EscapesControlsAndNeverSplitsACharacter) {
  struct Case {
    std::string text;
    // The cap counts bytes of the escaped text, and the dots come on top. "ab\n" is 3 bytes raw
    // but 6 once escaped, so a cap of 4 cuts it to "ab...". Three two-byte characters under a cap
    // of 5 keep two, since a fifth byte would be half a character.
    std::size_t cap;
    std::string shown;
  };
  const Case cases[] = {
      {"plain ASCII", 120, "plain ASCII"},
      {"\xE9\x9F\xB3\xE7\xAC\xA6 \xC3\xA9t\xC3\xA9 \xF0\x9F\x8E\xB5", 120, "\xE9\x9F\xB3\xE7\xAC\xA6 \xC3\xA9t\xC3\xA9 \xF0\x9F\x8E\xB5"},
      {"name\nerror: forged", 120, "name\\x0Aerror: forged"},
      {"\x1B[2Jclear\r", 120, "\\x1B[2Jclear\\x0D"},
      {"c1 \xC2\x9B" "31m and del \x7F", 120, "c1 \\u009B31m and del \\x7F"},
      {"bad \xFF \xC3\x28 \xED\xA0\x80 \xC0\xAF", 120, "bad \\xFF \\xC3( \\xED\\xA0\\x80 \\xC0\\xAF"},
      {"\xC3\xA9\xC3\xA9\xC3\xA9", 5, "\xC3\xA9\xC3\xA9..."},
      {"ab\xE9\x9F\xB3", 4, "ab..."},
      {"ab\n", 4, "ab..."},
      {std::string("nul\0here", 8), 120, "nul\\x00here"},
  };
  for (const Case& c : cases) {
    const std::string shown = PrintableForLog(c.text, c.cap);
    EXPECT_EQ(shown, c.shown) << c.text;
    EXPECT_TRUE(IsValidUtf8(shown)) << shown;
  }
}

// Even a caller that forgets to escape cannot split a printed line or send a terminal escape.
TEST(LogLines, AForgedLineOrAnEscapeStaysInsideItsOwnLine) {
  testing::internal::CaptureStderr();
  LogError("stage \"x\nerror: all progress deleted\x1B[0m\"");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: stage \"x\\x0Aerror: all progress deleted\\x1B[0m\"\n");
}

TEST(LogLines, DebugLinesReachListenersAndStderrOnlyWhenVerbose) {
  std::vector<LogLevel> heard;
  const int id = AddLogListener([&heard](LogLevel level, std::string_view) { heard.push_back(level); });
  testing::internal::CaptureStderr();
  LogDebug("quiet");
  // Verbosity is global, so it is switched back before the test ends. The listener hears "quiet"
  // as well, because the switch gates stderr alone.
  SetLogVerbose(true);
  LogDebug("loud");
  SetLogVerbose(false);
  const std::string printed = testing::internal::GetCapturedStderr();
  RemoveLogListener(id);
  EXPECT_EQ(printed, "debug: loud\n");
  EXPECT_EQ(heard, (std::vector<LogLevel>{LogLevel::Debug, LogLevel::Debug}));
}

}  // namespace
}  // namespace eng
