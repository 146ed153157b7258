#pragma once
#include <filesystem>
#include <mutex>

#include "platform/json/json.h"
#include "sdk_bridge/crash_agent_backend.h"

namespace Tavi {

// The desktop's crash-report service: every call becomes one JSON line ({"call": name, then the
// arguments by name}) appended to crash/reports.jsonl under the stand-in root. A line that
// cannot be written is lost quietly: the agent must never log about itself.
class DesktopCrashBackend : public CrashAgentBackend {
 public:
  // The file under the stand-in root at the time of the call.
  static std::filesystem::path ReportsFile();

  void setGameType(int gameType) override;
  void setSdkPackageName(const std::string& packageName) override;
  void initCrashReport(const std::string& appId, const std::string& channel, const std::string& version,
                       const std::string& user, std::int64_t delay) override;
  void setLogEnable(bool enable) override;
  void setSdkConfig(const std::string& key, const std::string& value) override;
  void postException(int crashType, const std::string& name, const std::string& reason, const std::string& stackTrace,
                     bool quit) override;
  void printLog(const std::string& line) override;
  void setUserId(const std::string& userId) override;
  void setUserSceneTag(int scene) override;
  void putUserData(const std::string& key, const std::string& value) override;

 private:
  void Write(const char* call, eng::Json arguments);
  std::mutex lock_;
};

}  // namespace Tavi
