#pragma once
#include <string_view>

namespace Tavi {

// The crash agent's severity scale.
enum class LogSeverity : int {
  Log = 0,
  LogDebug = 1,
  LogInfo = 2,
  LogWarning = 3,
  LogAssert = 4,
  LogError = 5,
  LogException = 6
};

std::string_view SeverityName(LogSeverity severity);

// The engine's log types (error 0, assert 1, warning 2, log 3, exception 4) on that scale.
LogSeverity SeverityOfLogType(int logType);

}  // namespace Tavi
