#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace eng {

// Exception marks a caught exception the game reports; it is written like an error.
enum class LogLevel { Info, Warning, Error, Exception };

// Plain UTF-8 lines on stderr. Tests and the crash agent may add a listener.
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

}  // namespace eng
