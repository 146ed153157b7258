/*
 * Gives severities their fixed names and places the engine's log type numbers on the severity
 * scale, with a fallback in each direction so that an unlisted value still gets an answer.
 */
#include "sdk_bridge/log_severity.h"

namespace Tavi {

std::string_view SeverityName(LogSeverity severity) {
  switch (severity) {
    case LogSeverity::Log:
      return "Log";
    case LogSeverity::LogDebug:
      return "LogDebug";
    case LogSeverity::LogInfo:
      return "LogInfo";
    case LogSeverity::LogWarning:
      return "LogWarning";
    case LogSeverity::LogAssert:
      return "LogAssert";
    case LogSeverity::LogError:
      return "LogError";
    case LogSeverity::LogException:
      return "LogException";
  }
  // Reached only by a number cast to LogSeverity that matches no enumerator, such as 9.
  return "Log";
}

LogSeverity SeverityOfLogType(int logType) {
  switch (logType) {
    case 0:
      return LogSeverity::LogError;
    case 1:
      return LogSeverity::LogAssert;
    case 2:
      return LogSeverity::LogWarning;
    case 4:
      return LogSeverity::LogException;
    // Type 3 lands here together with unlisted numbers, so an ordinary log line becomes LogDebug,
    // not LogInfo.
    default:
      return LogSeverity::LogDebug;
  }
}

}  // namespace Tavi
