#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace eng {

// Exception marks a caught exception the game reports; it is written like an error. Debug lines
// may name accounts: they reach listeners only, never stderr, and the crash agent drops them.
enum class LogLevel { Debug, Info, Warning, Error, Exception };

// Plain UTF-8 lines on stderr (all but debug lines). Tests and the crash agent may add a listener.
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

}  // namespace eng
