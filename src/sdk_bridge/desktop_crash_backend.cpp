/*
 * Records crash-agent calls on disk instead of sending them. Every override packs its arguments
 * into a JSON object and passes it to Write with its own name, so Write alone deals with the file
 * and the lock. The file is opened and closed for each call, and no handle is kept between calls.
 */
#include "sdk_bridge/desktop_crash_backend.h"

#include <fcntl.h>
#include <unistd.h>

#include <system_error>

#include "native/standin/standin_root.h"
#include "platform/json/writer.h"

namespace Tavi {

std::filesystem::path DesktopCrashBackend::ReportsFile() { return standin::StandinRoot() / "crash" / "reports.jsonl"; }

void DesktopCrashBackend::Write(const char* call, eng::Json arguments) {
  eng::Json line = eng::Json::object();
  line["call"] = call;
  // Arguments land beside "call" in one flat object, so an argument must not itself be named
  // "call" or it would replace the method's name.
  for (auto& [key, value] : arguments.items()) line[key] = std::move(value);
  const std::string text = eng::WriteJson(line) + "\n";
  const std::filesystem::path file = ReportsFile();
  // The line is already complete at this point, so the lock covers only the folder and file work
  // and keeps this object's threads from writing at once.
  std::lock_guard hold(lock_);
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  // O_APPEND moves each write to the current end of the file, so existing lines are kept. The mode
  // 0600 counts only when the file is created.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const ssize_t written = ::write(fd, text.data(), text.size());
  // The result is dropped on purpose; the cast marks it as used.
  static_cast<void>(written);
  ::close(fd);
}

void DesktopCrashBackend::setGameType(int gameType) { Write("setGameType", {{"gameType", gameType}}); }
void DesktopCrashBackend::setSdkPackageName(const std::string& packageName) {
  Write("setSdkPackageName", {{"packageName", packageName}});
}
void DesktopCrashBackend::initCrashReport(const std::string& appId, const std::string& channel,
                                          const std::string& version, const std::string& user, std::int64_t delay) {
  Write("initCrashReport",
        {{"appId", appId}, {"channel", channel}, {"version", version}, {"user", user}, {"delay", delay}});
}
void DesktopCrashBackend::setLogEnable(bool enable) { Write("setLogEnable", {{"enable", enable}}); }
void DesktopCrashBackend::setSdkConfig(const std::string& key, const std::string& value) {
  Write("setSdkConfig", {{"key", key}, {"value", value}});
}
void DesktopCrashBackend::postException(int crashType, const std::string& name, const std::string& reason,
                                        const std::string& stackTrace, bool quit) {
  Write("postException",
        {{"crashType", crashType}, {"name", name}, {"reason", reason}, {"stackTrace", stackTrace}, {"quit", quit}});
}
void DesktopCrashBackend::printLog(const std::string& line) { Write("printLog", {{"line", line}}); }
void DesktopCrashBackend::setUserId(const std::string& userId) { Write("setUserId", {{"userId", userId}}); }
void DesktopCrashBackend::setUserSceneTag(int scene) { Write("setUserSceneTag", {{"scene", scene}}); }
void DesktopCrashBackend::putUserData(const std::string& key, const std::string& value) {
  Write("putUserData", {{"key", key}, {"value", value}});
}

}  // namespace Tavi
