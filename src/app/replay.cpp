/*
 * Turns two command-line values into data the run can use: a frame number with its picture file,
 * and a parsed input script. The first parser fails with an empty optional and logs nothing; the
 * second fails with an exit code after one log line. A script passes a size check, then a whole
 * read, then parsing, and each step runs only if the one before it succeeded.
 */
#include "app/replay.h"

#include <charconv>
#include <filesystem>
#include <system_error>

#include "app/exit_codes.h"
#include "platform/log.h"
#include "platform/storage/file_read.h"

namespace app {
namespace {

// In bytes. A file of exactly 4194304 bytes still loads; the refusal text in LoadInputScript
// repeats the figure, so change both together.
constexpr std::uintmax_t kLargestScript = 4 * 1024 * 1024;

}  // namespace

const char* const kInputScriptHelp = R"(Input scripts (--input-script FILE), one step a line, '#' starts a comment:
  TIME ACTION [ARGUMENTS]
  TIME    a frame number (0 is the first frame) or seconds such as 2.5s (60 frames a second);
          times never go back, and steps of one frame apply in file order
  press AT | move AT | release [AT] | tap AT          (a tap releases one frame later)
  drag AT to AT [over TIME]                          (press, move evenly, release; 0.25s unless told)
  key NAME    back, enter, backspace, left, right, up, down, home, end, delete, selectall, copy,
              cut, paste; shift+NAME for the moving keys
  type "TEXT" typed text; \" \\ and \n inside the quotes
  wheel STEPS mouse wheel steps, positive scrolls up
  pause | resume  the game goes to the background and comes back
  AT      X Y on the 1920x1080 canvas (origin top-left, y down, as in a screenshot), or
          @Path/To/Object for the centre of that UI object when its step is due
While a script plays the live mouse and keyboard are ignored. A malformed script is refused
(exit 2); a step whose object is missing is skipped and the run exits 6.
--screenshot-at FRAME:FILE (repeatable) writes the picture of that frame; a frame the run never
reaches fails it (exit 5).)";

std::optional<ScreenshotAt> ParseScreenshotAt(std::string_view text) {
  // The first colon splits the text, so the file name may hold colons: "12:C:/a.png" gives frame
  // 12 and "C:/a.png".
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0 || colon + 1 >= text.size()) return std::nullopt;
  ScreenshotAt at;
  auto [end, error] = std::from_chars(text.data(), text.data() + colon, at.frame);
  // from_chars stops at the first character that is no digit, so the end check refuses
  // "12x:a.png". A number too large for the frame type comes back as an error.
  if (error != std::errc() || end != text.data() + colon || at.frame < 0) return std::nullopt;
  at.file = std::string(text.substr(colon + 1));
  return at;
}

std::variant<eng::InputScript, int> LoadInputScript(const std::string& file) {
  std::error_code error;
  // With an error_code a missing file is reported instead of thrown.
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error || size > kLargestScript) {
    eng::LogError("ripplesong: input script " + file + (error ? ": cannot be read" : ": larger than 4 MB"));
    return kExitBadCommandLine;
  }
  std::optional<std::string> text = eng::ReadWholeFile(file);
  if (!text) {
    eng::LogError("ripplesong: input script " + file + ": cannot be read");
    return kExitBadCommandLine;
  }
  std::variant<eng::InputScript, std::string> parsed = eng::ParseInputScript(*text);
  if (auto* reason = std::get_if<std::string>(&parsed)) {
    eng::LogError("ripplesong: input script " + file + " " + *reason);
    return kExitBadCommandLine;
  }
  return std::get<eng::InputScript>(std::move(parsed));
}

}  // namespace app
