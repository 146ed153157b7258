/*
 * Stands in for the crash service by writing down what the agent asks of it. Calls are kept as
 * short texts in one list, and posted exceptions also go with their fields into a second one. One
 * lock guards both, since reports may come from several threads, and readers get copies.
 */
#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "sdk_bridge/crash_agent_backend.h"

namespace sdk_test {

// The crash service's agent as a list of the calls it got.
class RecordingCrashBackend : public Tavi::CrashAgentBackend {
 public:
  struct Post {
    std::string name, reason, stackTrace;
    bool quit;
  };

  void setGameType(int gameType) override { Add("setGameType " + std::to_string(gameType)); }
  void setSdkPackageName(const std::string& name) override { Add("setSdkPackageName " + name); }
  // Just the app id is recorded; the other arguments are ignored.
  void initCrashReport(const std::string& appId, const std::string&, const std::string&, const std::string&,
                       std::int64_t) override {
    Add("initCrashReport " + appId);
  }
  void setLogEnable(bool enable) override { Add(std::string("setLogEnable ") + (enable ? "true" : "false")); }
  void setSdkConfig(const std::string& key, const std::string&) override { Add("setSdkConfig " + key); }
  void postException(int crashType, const std::string& name, const std::string& reason, const std::string& stack,
                     bool quit) override {
    // Add takes the lock itself and has released it before the next line takes it again. Locking
    // first would deadlock, because std::mutex is not recursive.
    Add("postException " + std::to_string(crashType));
    std::lock_guard hold(lock_);
    posts_.push_back({name, reason, stack, quit});
  }
  void printLog(const std::string& line) override { Add("printLog " + line); }
  void setUserId(const std::string& id) override { Add("setUserId " + id); }
  void setUserSceneTag(int scene) override { Add("setUserSceneTag " + std::to_string(scene)); }
  void putUserData(const std::string& key, const std::string& value) override {
    Add("putUserData " + key + "=" + value);
  }

  std::vector<std::string> calls() const {
    std::lock_guard hold(lock_);
    return calls_;
  }
  std::vector<Post> posts() const {
    std::lock_guard hold(lock_);
    return posts_;
  }

 private:
  void Add(std::string call) {
    std::lock_guard hold(lock_);
    calls_.push_back(std::move(call));
  }
  mutable std::mutex lock_;
  std::vector<std::string> calls_;
  std::vector<Post> posts_;
};

}  // namespace sdk_test
