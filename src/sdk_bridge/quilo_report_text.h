#pragma once
#include <string>

#include "sdk_bridge/log_severity.h"

// The crash agent's reading of logged messages and its cleaning of stack traces.
namespace Tavi::quilo {

struct LoggedError {
  std::string type;        // the exception's name; "" when the text names none
  std::string reason;      // "" when the text gives none
  std::string stackTrace;  // the given trace, extended by what the text carried
};

// "Kind: detail" of a logged exception whose text mentions "Exception", and the parts of an
// "Unhandled Exception: Kind: detail at ..." error (with its Lua traceback, if any).
LoggedError ReadLoggedError(LogSeverity severity, const std::string& message, const std::string& stackTrace);

// The trace as sent: blank lines and the agent's and the runtime's own frames dropped, file
// paths cut to start at "/assets/", ":" written as "." elsewhere.
std::string CleanStackTrace(const std::string& stackTrace);

}  // namespace Tavi::quilo
