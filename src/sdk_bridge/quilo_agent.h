#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "sdk_bridge/crash_agent_backend.h"
#include "sdk_bridge/log_severity.h"
#include "sdk_bridge/multicast.h"
#include "sdk_bridge/tavi_text.h"

namespace Tavi {

// The crash-report agent: forwards the game's logged errors and its uncaught exceptions to the
// crash-report service's agent (CrashAgentBackend) as reports of name, reason and cleaned stack
// trace. Once capture is on it listens to the engine log and to the terminate handler. Its state
// is process-wide and atomic, since it runs on whatever thread logs or terminates; every call
// into the agent is guarded and its failure swallowed.
class QuiloAgent {
 public:
  static constexpr int GAME_TYPE_ENGINE = 2;
  static constexpr int TYPE_ENGINE_CRASH = 4;
  static constexpr int EXCEPTION_TYPE_UNCAUGHT = 1;
  static constexpr int EXCEPTION_TYPE_CAUGHT = 2;

  // Extra listeners of logged messages: condition, stack trace, engine log type.
  using LogCallbackDelegate = std::function<void(const std::string&, const std::string&, int)>;
  using ExtrasHandler = std::function<std::map<std::string, std::string>()>;

  // Reporter type 2 selects the SDK's built-in reporter package; the level is not used.
  static void ConfigCrashReporter(int type, int logLevel);
  static void ConfigDebugMode(bool enable);
  static void ConfigAutoReportLogLevel(LogSeverity level);
  static void ConfigAutoQuitApplication(bool quit);
  static void ConfigDefault(const Text& channel, const Text& version, const Text& user, std::int64_t delay);
  // Starts the service with an app id, then capture; only a debug line once capture is on.
  static void InitWithAppId(const Text& appId);
  // Turns capture on: the engine log and the terminate handler. Once only.
  static void EnableExceptionHandler();
  // Ends both subscriptions; capture stays on.
  static void UnregisterExceptionHandler();

  static void RegisterLogCallback(const void* owner, LogCallbackDelegate listener);
  static void UnregisterLogCallback(const void* owner);
  static void SetLogCallbackExtrasHandler(ExtrasHandler provider);

  // Explicit reports, at any severity, while capture is on.
  static void ReportException(const std::exception& exception, const Text& message);
  static void ReportException(const std::string& name, const std::string& message, const std::string& stackTrace);

  static void SetUserId(const std::string& id);
  static void SetScene(int id);
  static void AddSceneData(const std::string& key, const std::string& value);
  // A line for the service's log; levels up to LogInfo are also printed in debug mode.
  static void PrintLog(LogSeverity level, const std::string& text);
  // Only in debug mode: "[QuiloAgent] <Debug> - tag : text" on standard output.
  static void DebugLog(const std::string& tag, const std::string& text);

  static bool IsInitialized();
  static std::string PluginVersion() { return "1.5.1"; }
  // The engine's version, sent with "setSdkConfig".
  static std::string EngineVersion() { return "0.1.0"; }
  static bool AutoQuitApplicationAfterReport();

  // Where the agent's calls go; the desktop backend is made at first use unless one is set.
  static void UseBackend(std::shared_ptr<CrashAgentBackend> backend);
  // Tests: a fresh agent again (capture off, subscriptions ended, default settings, the next
  // backend made at first use).
  static void Reset();

  // The engine log's notification: one logged message.
  static void OnLogCallback(const std::string& condition, const std::string& stackTrace, int logType);
  // The terminate handler's report of an uncaught exception, with the stack where it was thrown.
  static void OnUncaughtException(std::exception_ptr exception, const std::string& stackTrace);
};

}  // namespace Tavi
