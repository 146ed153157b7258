#pragma once
#include <cstdint>
#include <string>

namespace Tavi {

// The crash-report service's agent as the crash agent reaches it: one method per call the agent
// makes. On a phone the calls go to the service's platform class; on the desktop
// DesktopCrashBackend writes them down. A method may throw: the agent swallows every failure.
class CrashAgentBackend {
 public:
  virtual ~CrashAgentBackend() = default;
  virtual void setGameType(int gameType) = 0;
  virtual void setSdkPackageName(const std::string& packageName) = 0;
  virtual void initCrashReport(const std::string& appId, const std::string& channel, const std::string& version,
                               const std::string& user, std::int64_t delay) = 0;
  virtual void setLogEnable(bool enable) = 0;
  virtual void setSdkConfig(const std::string& key, const std::string& value) = 0;
  virtual void postException(int crashType, const std::string& name, const std::string& reason,
                             const std::string& stackTrace, bool quit) = 0;
  virtual void printLog(const std::string& line) = 0;
  virtual void setUserId(const std::string& userId) = 0;
  virtual void setUserSceneTag(int scene) = 0;
  virtual void putUserData(const std::string& key, const std::string& value) = 0;
};

}  // namespace Tavi
