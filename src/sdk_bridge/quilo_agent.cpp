/*
 * Turns engine log messages, uncaught exceptions and explicit calls into crash reports for a
 * CrashAgentBackend. Register hooks the engine log and the terminate handler; these lead through
 * OnLogCallback and OnUncaughtException to HandleLogged and HandleObject, which meet in Send.
 * Settings and once-only flags live in one process-wide AgentState that these paths share.
 * Defaults have to be set before InitWithAppId, which reads them once, and reports are dropped
 * until the initialized flag is set. Exceptions thrown by the backend are swallowed, so reporting
 * does not throw them into the game.
 */
#include "sdk_bridge/quilo_agent.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <typeinfo>

#include "platform/log.h"
#include "platform/services.h"
#include "sdk_bridge/desktop_crash_backend.h"
#include "sdk_bridge/native_stack.h"
#include "sdk_bridge/quilo_report_text.h"
#include "sdk_bridge/shared_slot.h"

namespace Tavi {
namespace {

// Atomics and shared slots let a logging thread read this without a lock; only the default texts
// and the delay need the mutex, because they must be read as one set.
struct AgentState {
  std::atomic<bool> initialized{false};
  std::atomic<bool> debugMode{false};
  std::atomic<bool> autoQuit{false};
  // Holds the quit decision of the latest Send. While it is true, OnLogCallback and
  // OnUncaughtException send no further reports.
  std::atomic<bool> uncaughtReportedOnce{false};
  std::atomic<bool> gameTypeSent{false};
  std::atomic<bool> packageSent{false};
  std::atomic<int> reporterType{1};
  // Kept as a number because HandleLogged compares severities by their numeric order.
  std::atomic<int> autoReportLevel{static_cast<int>(LogSeverity::LogError)};
  // 0 stands for no subscription; UnregisterExceptionHandler relies on that.
  std::atomic<int> logListener{0};
  SharedSlot<CrashAgentBackend> backend;
  SharedSlot<const QuiloAgent::ExtrasHandler> extras;
  HandlerList<void(const std::string&, const std::string&, int)> logCallbacks;
  std::mutex configLock;  // the four "initCrashReport" defaults
  Text channel, version, user;
  std::int64_t delay = 0;
  // The handler that OnTerminate replaced, so it can be called after the report and put back on
  // unregistering.
  std::atomic<std::terminate_handler> previousTerminate{nullptr};
};

AgentState& State() {
  // Never destroyed: a report may come from any thread while the process ends.
  static AgentState* state = new AgentState;
  return *state;
}

std::string PackageName() {
  // Read when the first backend call sends the package name, so ConfigCrashReporter must come
  // before that call. ConfigDebugMode and PrintLog already make such calls.
  const bool builtIn = State().reporterType.load() == 2;
  return eng::GameSettings().GetString(builtIn ? "QuiloBuiltInReporterPackage" : "QuiloReporterPackage", "");
}

// The agent class, made once; its first use sends the game type.
std::shared_ptr<CrashAgentBackend> GameAgent() {
  AgentState& state = State();
  std::shared_ptr<CrashAgentBackend> backend = state.backend.Load();
  // The slot's answer is used instead of the object just made, because another thread may have
  // filled the slot since the Load above.
  if (!backend) backend = state.backend.StoreIfUnchanged(nullptr, std::make_shared<DesktopCrashBackend>());
  // The exchange lets one thread send the game type. The flag is already set when the call is
  // made, so a throw is not retried.
  if (!state.gameTypeSent.exchange(true)) {
    try {
      backend->setGameType(QuiloAgent::GAME_TYPE_ENGINE);
    } catch (...) {
    }
  }
  return backend;
}

// One guarded call into the agent class, after the reporter package is sent once per run.
template <class Call>
void CallAgent(const Call& call) {
  try {
    std::shared_ptr<CrashAgentBackend> backend = GameAgent();
    // Sent ahead of this thread's own call. UseBackend and Reset clear the flag, so a new backend
    // is told the name too.
    if (!State().packageSent.exchange(true)) backend->setSdkPackageName(PackageName());
    call(*backend);
  } catch (...) {
  }
}

// typeid on a reference gives the dynamic type, so a std::runtime_error passed as std::exception
// is reported as "std::runtime_error". If demangling fails, the raw type name is used.
std::string TypeName(const std::exception& exception) {
  int status = 0;
  char* name = abi::__cxa_demangle(typeid(exception).name(), nullptr, nullptr, &status);
  std::string result = status == 0 && name ? name : typeid(exception).name();
  std::free(name);
  return result;
}

// The last step of both report paths. It settles the stack trace, decides whether to quit, and
// posts. A report without a name is dropped, which is why HandleLogged builds a fallback name
// first.
void Send(bool uncaught, const std::string& name, const std::string& reason, std::string stackTrace) {
  if (name.empty()) return;
  if (stackTrace.empty()) {
    // No trace came with the report, so the current thread's stack is taken without Send's own
    // frame. It is already in the short form and skips the cleaning below.
    stackTrace = CurrentStackTrace(1);
    if (stackTrace.empty()) stackTrace = "Empty";
  } else {
    try {
      stackTrace = quilo::CleanStackTrace(stackTrace);
    } catch (...) {
      // The assignment has not happened when cleaning throws, so the trace goes out as it was
      // given.
      QuiloAgent::PrintLog(LogSeverity::LogWarning, "Error to parse the stack trace");
    }
  }
  QuiloAgent::PrintLog(LogSeverity::LogError,
                       "ReportException: " + name + " " + reason + "\n*********\n" + stackTrace + "\n*********");
  // Quitting needs both an uncaught report and the auto-quit setting; an explicit report passes
  // uncaught as false and never asks for it.
  const bool quit = uncaught && State().autoQuit.load();
  // Stored before the post, so an error logged while postException runs already finds the flag
  // set.
  State().uncaughtReportedOnce.store(quit);
  CallAgent([&](CrashAgentBackend& agent) {
    agent.postException(QuiloAgent::TYPE_ENGINE_CRASH, name, reason, stackTrace, quit);
  });
}

// A report from a logged text.
void HandleLogged(LogSeverity severity, const std::string& name, const std::string& message,
                  const std::string& stackTrace, bool uncaught) {
  if (!State().initialized.load()) {
    QuiloAgent::DebugLog("QuiloAgent", "It has not been initialized.");
    return;
  }
  if (severity == LogSeverity::Log) return;
  // The level filter applies to captured messages only. Explicit reports arrive with uncaught
  // false and pass at any level except Log, which is dropped above.
  if (uncaught && static_cast<int>(severity) < State().autoReportLevel.load()) {
    QuiloAgent::DebugLog("QuiloAgent", "Not report exception for level " + std::string(SeverityName(severity)));
    return;
  }
  // Filled in beforehand so that a throwing reader still leaves the given trace to report.
  quilo::LoggedError parsed{"", "", stackTrace};
  try {
    parsed = quilo::ReadLoggedError(severity, message, stackTrace);
  } catch (...) {
  }
  // The reason falls back to the whole message. The name is the caller's, else the type read from
  // the text, else "Engine" followed by the severity name, so it is not empty when Send checks it.
  const std::string reason = parsed.reason.empty() ? message : parsed.reason;
  std::string reportName = name;
  if (reportName.empty()) reportName = parsed.type;
  if (reportName.empty()) reportName = "Engine" + std::string(SeverityName(severity));
  Send(uncaught, reportName, reason, parsed.stackTrace);
}

// A report from an exception object; C++ exceptions carry no trace of their own, so the caller
// hands the one it has.
void HandleObject(const std::exception& exception, const Text& message, const std::string& stackTrace, bool uncaught) {
  // what() "bad file" with message "on load" becomes "bad file", a line break and "***on load".
  // The severity filter is not consulted on this path.
  if (!State().initialized.load()) return;
  std::string reason = exception.what();
  if (message) reason += "\n***" + *message;
  Send(uncaught, TypeName(exception), reason, stackTrace);
}

void OnEngineLog(eng::LogLevel level, std::string_view text) {
  // Debug lines may name accounts; they stay on the device.
  if (level == eng::LogLevel::Debug) return;
  // These numbers are the log types that OnLogCallback accepts and SeverityOfLogType turns back
  // into a severity. Levels not named here become 3.
  const int logType = level == eng::LogLevel::Error       ? 0
                      : level == eng::LogLevel::Warning   ? 2
                      : level == eng::LogLevel::Exception ? 4
                                                          : 3;
  // The engine log carries no trace; the empty one makes Send take the stack of the thread it runs
  // on.
  QuiloAgent::OnLogCallback(std::string(text), "", logType);
}

// Reports first, then gives way to the handler that was installed before. A terminate handler must
// not return, so abort follows in case the previous one does.
[[noreturn]] void OnTerminate() {
  QuiloAgent::OnUncaughtException(std::current_exception(), CurrentStackTrace(1));
  if (std::terminate_handler previous = State().previousTerminate) previous();
  std::abort();
}

// Both callers check the initialized flag first. A second run would receive OnTerminate as its own
// previous handler, and terminating would then recurse.
void Register() {
  try {
    AgentState& state = State();
    state.logListener.store(eng::AddLogListener(OnEngineLog));
    state.previousTerminate = std::set_terminate(OnTerminate);
    // InitWithAppId has set this already; for EnableExceptionHandler this is where capture starts.
    state.initialized.store(true);
    QuiloAgent::DebugLog("QuiloAgent", "Engine version: " + QuiloAgent::EngineVersion());
    CallAgent([](CrashAgentBackend& agent) { agent.setSdkConfig("EngineVersion", QuiloAgent::EngineVersion()); });
  } catch (...) {
  }
}

}  // namespace

void QuiloAgent::ConfigCrashReporter(int type, int) { State().reporterType.store(type); }

void QuiloAgent::ConfigDebugMode(bool enable) {
  // Set first, so that the "Enable" line below is itself printed.
  State().debugMode.store(enable);
  CallAgent([enable](CrashAgentBackend& agent) { agent.setLogEnable(enable); });
  DebugLog("QuiloAgent", std::string(enable ? "Enable" : "Disable") + " the log message print to console");
}

void QuiloAgent::ConfigAutoReportLogLevel(LogSeverity level) { State().autoReportLevel.store(static_cast<int>(level)); }
void QuiloAgent::ConfigAutoQuitApplication(bool quit) { State().autoQuit.store(quit); }

void QuiloAgent::ConfigDefault(const Text& channel, const Text& version, const Text& user, std::int64_t delay) {
  DebugLog("QuiloAgent", "Config default channel:" + TextOrEmpty(channel) + ", version:" + TextOrEmpty(version) +
                             ", user:" + TextOrEmpty(user) + ", delay:" + std::to_string(delay));
  AgentState& state = State();
  // One lock over the four values keeps InitWithAppId from reading a mix of two calls. They reach
  // the backend only through that method.
  std::lock_guard hold(state.configLock);
  state.channel = channel;
  state.version = version;
  state.user = user;
  state.delay = delay;
}

void QuiloAgent::InitWithAppId(const Text& appId) {
  AgentState& state = State();
  if (state.initialized.load()) {
    DebugLog("QuiloAgent", "QuiloAgent has already been initialized.");
    return;
  }
  // Without an id nothing is started and the flag stays false, so EnableExceptionHandler can still
  // turn capture on.
  if (!appId || appId->empty()) return;
  {
    // Held during the backend call. The mutex is not recursive, so initCrashReport must not call
    // back into ConfigDefault or Reset on this thread.
    std::lock_guard hold(state.configLock);
    CallAgent([&](CrashAgentBackend& agent) {
      agent.initCrashReport(*appId, TextOrEmpty(state.channel), TextOrEmpty(state.version), TextOrEmpty(state.user),
                            state.delay);
    });
  }
  state.initialized.store(true);
  DebugLog("QuiloAgent", "Initialized with app id: " + *appId);
  Register();
}

void QuiloAgent::EnableExceptionHandler() {
  // After a successful InitWithAppId this call ends here, since the hooks are already in place.
  if (State().initialized.load()) {
    DebugLog("QuiloAgent", "QuiloAgent has already been initialized.");
    return;
  }
  DebugLog("QuiloAgent",
           "Only enable the exception handler, please make sure you has initialized the sdk in the native code in "
           "associated Android or iOS project.");
  Register();
}

// The exchanges make a repeated call harmless: the second finds 0 and null and removes nothing.
// The initialized flag is untouched, so explicit reports still go out.
void QuiloAgent::UnregisterExceptionHandler() {
  AgentState& state = State();
  if (const int listener = state.logListener.exchange(0)) eng::RemoveLogListener(listener);
  if (const std::terminate_handler previous = state.previousTerminate.exchange(nullptr)) std::set_terminate(previous);
  DebugLog("QuiloAgent", "Unregister the exception handlers");
}

void QuiloAgent::RegisterLogCallback(const void* owner, LogCallbackDelegate listener) {
  // An empty function would throw at each logged message, so it is not added.
  if (!listener) return;
  State().logCallbacks.Add(owner, std::move(listener));
  DebugLog("QuiloAgent", "Add log callback handler");
}

void QuiloAgent::UnregisterLogCallback(const void* owner) {
  State().logCallbacks.Remove(owner);
  DebugLog("QuiloAgent", "Remove log callback handler");
}

void QuiloAgent::SetLogCallbackExtrasHandler(ExtrasHandler provider) {
  if (!provider) return;
  State().extras.Store(std::make_shared<const ExtrasHandler>(std::move(provider)));
  DebugLog("QuiloAgent", "Add log callback extra data handler");
}

void QuiloAgent::ReportException(const std::exception& exception, const Text& message) {
  if (!IsInitialized()) return;
  DebugLog("QuiloAgent", std::string("Report exception: ") + exception.what() + "\n------------\n" +
                             TextOrEmpty(message) + "\n------------");
  // No trace is passed, so Send takes the stack at this point.
  HandleObject(exception, message, "", false);
}

void QuiloAgent::ReportException(const std::string& name, const std::string& message, const std::string& stackTrace) {
  if (!IsInitialized()) return;
  DebugLog("QuiloAgent", "Report exception: " + name + " " + message + " \n" + stackTrace);
  // LogException lets the text be split: name "Net" with message "TimeoutException: no reply" is
  // reported as "Net" with reason "no reply".
  HandleLogged(LogSeverity::LogException, name, message, stackTrace, false);
}

// Like SetScene and AddSceneData, this drops the value when capture is off; it is not kept for
// later.
void QuiloAgent::SetUserId(const std::string& id) {
  if (!IsInitialized()) return;
  DebugLog("QuiloAgent", "Set user id: " + id);
  CallAgent([&](CrashAgentBackend& agent) { agent.setUserId(id); });
}

void QuiloAgent::SetScene(int id) {
  if (!IsInitialized()) return;
  DebugLog("QuiloAgent", "Set scene: " + std::to_string(id));
  CallAgent([id](CrashAgentBackend& agent) { agent.setUserSceneTag(id); });
}

void QuiloAgent::AddSceneData(const std::string& key, const std::string& value) {
  if (!IsInitialized()) return;
  DebugLog("QuiloAgent", "Add scene data: [" + key + ", " + value + "]");
  CallAgent([&](CrashAgentBackend& agent) { agent.putUserData(key, value); });
}

void QuiloAgent::PrintLog(LogSeverity level, const std::string& text) {
  if (text.empty()) return;
  if (static_cast<int>(level) <= static_cast<int>(LogSeverity::LogInfo))
    DebugLog(std::string(SeverityName(level)), text);
  const std::string line = "<" + std::string(SeverityName(level)) + "> - " + text;
  // Depends neither on debug mode nor on initialization, so this may be the call that creates the
  // backend.
  CallAgent([&](CrashAgentBackend& agent) { agent.printLog(line); });
}

// Writes straight to standard output, not to the engine log, so its lines do not come back through
// OnEngineLog.
void QuiloAgent::DebugLog(const std::string& tag, const std::string& text) {
  if (!State().debugMode.load() || text.empty()) return;
  std::printf("[QuiloAgent] <Debug> - %s : %s\n", tag.c_str(), text.c_str());
}

bool QuiloAgent::IsInitialized() { return State().initialized.load(); }
bool QuiloAgent::AutoQuitApplicationAfterReport() { return State().autoQuit.load(); }

void QuiloAgent::UseBackend(std::shared_ptr<CrashAgentBackend> backend) {
  AgentState& state = State();
  state.backend.Store(std::move(backend));
  // Clearing both flags makes the next call introduce the new backend with game type and package
  // name. A null backend leaves the slot empty, and the desktop one is made again.
  state.gameTypeSent.store(false);
  state.packageSent.store(false);
}

void QuiloAgent::Reset() {
  UnregisterExceptionHandler();
  AgentState& state = State();
  state.initialized.store(false);
  state.debugMode.store(false);
  state.autoQuit.store(false);
  state.uncaughtReportedOnce.store(false);
  state.gameTypeSent.store(false);
  state.packageSent.store(false);
  state.reporterType.store(1);
  state.autoReportLevel.store(static_cast<int>(LogSeverity::LogError));
  state.backend.Store(nullptr);
  state.extras.Store(nullptr);
  std::lock_guard hold(state.configLock);
  state.channel = state.version = state.user = std::nullopt;
  state.delay = 0;
}

void QuiloAgent::OnLogCallback(const std::string& condition, const std::string& stackTrace, int logType) {
  const auto listeners = State().logCallbacks.Snapshot();
  // Listeners run before the checks below, so they also hear messages that are not reported. One
  // that throws does not stop the others.
  for (const auto& entry : *listeners) {
    try {
      entry.handler(condition, stackTrace, logType);
    } catch (...) {
    }
  }
  if (!IsInitialized()) return;
  if (!condition.empty() && condition.find("[QuiloAgent] <Log>") != std::string::npos) return;
  if (State().uncaughtReportedOnce.load() || logType < 0 || logType > 4) return;
  // Passing uncaught as true makes the level filter and the auto-quit setting apply; the empty
  // name leaves naming to the message text.
  HandleLogged(SeverityOfLogType(logType), "", condition, stackTrace, true);
}

void QuiloAgent::OnUncaughtException(std::exception_ptr exception, const std::string& stackTrace) {
  // Terminate can be reached with no active exception, and then there is nothing to report.
  if (!exception) return;
  try {
    // Rethrowing is how the object behind an exception_ptr is reached; it is caught again just
    // below.
    std::rethrow_exception(exception);
  } catch (const std::exception& object) {
    if (IsInitialized() && !State().uncaughtReportedOnce.load()) HandleObject(object, std::nullopt, stackTrace, true);
  } catch (...) {
    // Not an exception object: nothing to report it from.
  }
}

}  // namespace Tavi
