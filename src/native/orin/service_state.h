#pragma once
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "native/orin/orin_control.h"
#include "native/orin/service_messages.h"

namespace orin_standin {

// What the service library keeps for the process: its control document, the handed-over login
// record, the signed-in session and the answers waiting for an update. Answers leave only from
// Update, on its caller's thread, after the lock is released, so a handler may call straight
// back in. Effects on the session (signed in, signed out) happen as their answers leave, so a
// state change is seen before the result that follows it.
class ServiceState {
 public:
  static ServiceState& Get();

  // Reads control.json again; false when the library is told to fail (or was refused).
  bool Initialize(const std::uint8_t* bytes, std::int32_t length);
  // A control document's text, or null to read the root's file again. False when refused.
  bool ReplaceControl(const char* document);

  void SetLoginRet(const std::uint8_t* bytes, std::int32_t length, const char* appId);
  void SignIn(std::int32_t channel);
  void SignOut();
  void Update();
  void Quit();

  // The signed-in account record into `buffer`, at most `*size` bytes; its code.
  std::int32_t GetRecord(std::uint8_t* buffer, std::int32_t* size);
  std::int64_t Save(const std::uint8_t* bytes, std::uint32_t length);
  std::int64_t Load();
  // The answer to a request: its response record, by the request's handler name.
  std::int64_t Request(const char* handler, const std::uint8_t* bytes, std::uint32_t length);
  std::int64_t CheckRealName();

 private:
  struct Session {
    std::int32_t channel = 0;
    std::string openId;
    std::string accessToken;
    std::string refreshToken;
    std::uint64_t since = 0;  // the update that signed in
  };
  enum class Effect { None, SignIn, SignOut };
  struct Answer {
    std::uint64_t due = 0;
    const char* type = nullptr;
    const char* function = nullptr;
    std::optional<std::int32_t> state;  // the state-change callback carries one
    Bytes bytes;
    Effect effect = Effect::None;
    std::optional<Session> session;  // for Effect::SignIn
  };

  ServiceState() = default;
  const OrinControl& ControlLocked();
  bool ReloadLocked(const char* document);
  void PostLocked(Answer answer);
  void PostStateLocked(std::int32_t state, const ResultRecord& result, Effect effect = Effect::None,
                       std::optional<Session> session = std::nullopt);
  void PostClientLocked(const char* function, const ResultRecord& result);
  // The sign-in that an "ok" control allows, or the reason it is refused.
  std::optional<Session> CheckLoginLocked(std::int32_t channel, std::string& refusal);
  void WatchSessionLocked(std::vector<Answer>& due);
  std::int64_t NextAsyncIdLocked() { return nextAsyncId_++; }

  std::mutex mutex_;
  std::optional<OrinControl> control_;
  bool initialised_ = false;
  std::optional<LoginClaim> login_;
  std::optional<Session> session_;
  std::vector<Answer> waiting_;
  std::uint64_t updates_ = 0;
  std::int64_t nextAsyncId_ = 1;
};

}  // namespace orin_standin
