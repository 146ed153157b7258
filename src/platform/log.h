#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace eng {

// Exception marks a caught exception the game reports; it is written like an error.
enum class LogLevel { Debug, Info, Warning, Error, Exception };

// Plain UTF-8 lines on stderr. Tests and the crash agent may add a listener; they hear each
// text as it was given. Outside text (names and values from data, pasted texts, keys, paths)
// goes into a line only through PrintableForLog (platform/storage/text_safety.h), and the
// stderr copy of every line passes through it too, so no line printed can break in two or send
// a terminal escape.
// Debug lines are the game's own diagnostics: on stderr only when verbose, listeners always.
void LogDebug(std::string_view text);
void LogInfo(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
void LogException(std::string_view text);

using LogListener = std::function<void(LogLevel, std::string_view)>;
// Returns an id for RemoveLogListener.
int AddLogListener(LogListener listener);
void RemoveLogListener(int id);
// Silences the stderr copy (tests that expect errors); listeners still hear everything.
void SetLogEcho(bool echo);
// Shows debug lines on stderr too (the command line's --verbose).
void SetLogVerbose(bool verbose);

}  // namespace eng
