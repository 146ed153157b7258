#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/headless/input_script.h"

namespace app {

// --screenshot-at FRAME:FILE: the picture of frame FRAME (0 is the first) written to FILE.
struct ScreenshotAt {
  long long frame = 0;
  std::string file;
};

// nullopt when the text is not FRAME:FILE with a whole FRAME of 0 or more and a file name.
std::optional<ScreenshotAt> ParseScreenshotAt(std::string_view text);

// The input script of --input-script, or an exit code after one log line naming the file,
// the line and the reason.
std::variant<eng::InputScript, int> LoadInputScript(const std::string& file);

// The script format, for --help.
extern const char* const kInputScriptHelp;

}  // namespace app
