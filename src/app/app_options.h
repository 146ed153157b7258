#pragma once
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/replay.h"

namespace eng {
class Settings;
}

namespace app {

struct AppOptions {
  bool headless = false;
  std::optional<long long> frames;  // quit after this many frames
  std::string screenshot;           // PNG written after the last frame
  std::string inputScript;          // replayed as the run's input
  std::vector<ScreenshotAt> screenshotsAt;  // pictures of given frames
  std::string stage;                // a stage to enter once the start scene is up
  std::string platform;             // "android", "iphone" or "other"; empty: the setting
  std::string language;             // a locale name such as zh_CN, zh_TW, en, ja
  std::string dataDir;
  bool windowed = false;
  bool verbose = false;             // show the game's debug lines
  std::vector<std::pair<std::string, std::string>> settings;  // --set key=value, in order
};

// What the command line asks for: options to run with, or an exit code when parsing ended the
// run (0 after --help or --version, 2 for a bad command line; the text is printed already).
using ParsedCommandLine = std::variant<AppOptions, int>;

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);

// Puts the `--set` values over the settings, in order. A key that settings.json does not have,
// or a value that does not fit its type, is refused with one line: false, and the run ends
// with the bad-command-line code.
bool ApplySettingOverrides(const AppOptions& options, eng::Settings& settings);

}  // namespace app
