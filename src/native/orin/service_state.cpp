#include "native/orin/service_state.h"

#include <cstdio>
#include <cstring>

#include "native/devuvazido/devuvazido.h"
#include "native/orin/cloud_store.h"
#include "native/orin/service_codes.h"
#include "native/standin/standin_files.h"
#include "native/standin/standin_root.h"

namespace orin_standin {
namespace {

void Say(const char* what) { std::fprintf(stderr, "[orin] %s\n", what); }

ResultRecord Outcome(std::int32_t code, const char* reason, std::int32_t extCode2 = 0) {
  return ResultRecord{code, std::string(reason), 0, extCode2};
}

}  // namespace

ServiceState& ServiceState::Get() {
  static ServiceState state;
  return state;
}

const OrinControl& ServiceState::ControlLocked() {
  if (!control_ && !ReloadLocked(nullptr)) control_ = OrinControl();
  return *control_;
}

bool ServiceState::ReloadLocked(const char* document) {
  std::string error;
  std::optional<standin::ControlDocument> parsed =
      document ? standin::ControlDocument::FromText(document, error)
               : standin::ControlDocument::Load(standin::ControlDocumentPath(), error);
  std::optional<OrinControl> control = parsed ? ReadOrinControl(*parsed, error) : std::nullopt;
  if (!control) {
    std::fprintf(stderr, "[orin] control document refused: %s\n", error.c_str());
    return false;
  }
  control_ = std::move(control);
  return true;
}

bool ServiceState::ReplaceControl(const char* document) {
  std::lock_guard lock(mutex_);
  return ReloadLocked(document);
}

bool ServiceState::Initialize(const std::uint8_t* bytes, std::int32_t length) {
  std::lock_guard lock(mutex_);
  if (length < 0 || (!bytes && length > 0)) return false;
  ReloadLocked(nullptr);
  initialised_ = ControlLocked().init;
  return initialised_;
}

void ServiceState::PostLocked(Answer answer) {
  answer.due = updates_ + static_cast<std::uint64_t>(ControlLocked().delayUpdates);
  waiting_.push_back(std::move(answer));
}

void ServiceState::PostStateLocked(std::int32_t state, const ResultRecord& result, Effect effect,
                                   std::optional<Session> session) {
  Answer answer;
  answer.type = kClientType;
  answer.function = "OnStateChangeProc";
  answer.state = state;
  answer.bytes = EncodeResult(result);
  answer.effect = effect;
  answer.session = std::move(session);
  PostLocked(std::move(answer));
}

void ServiceState::PostClientLocked(const char* function, const ResultRecord& result) {
  Answer answer;
  answer.type = kClientType;
  answer.function = function;
  answer.bytes = EncodeResult(result);
  PostLocked(std::move(answer));
}

void ServiceState::SetLoginRet(const std::uint8_t* bytes, std::int32_t length, const char* appId) {
  std::lock_guard lock(mutex_);
  login_ = appId && *appId ? DecodeLogin(bytes, length) : std::nullopt;
  if (!login_) Say("login record refused");
}

std::optional<ServiceState::Session> ServiceState::CheckLoginLocked(std::int32_t channel, std::string& refusal) {
  const std::string& account = ControlLocked().account;
  if (channel != kChannelTallo && channel != kChannelKesto) {
    refusal = "the desktop signs in with Tallo or Kesto only";
  } else if (!login_ || login_->flag != 0 || !login_->hasAccessToken) {
    refusal = "no usable login record";
  } else if (login_->platform != channel || login_->openId != standin::OpenIdFor(account, channel)) {
    refusal = "the login record belongs to another account";
  } else {
    Session session;
    session.channel = channel;
    session.openId = standin::OpenIdFor(account, channel);
    session.accessToken = standin::RandomHex(32, true);
    session.refreshToken = standin::RandomHex(32, true);
    return session;
  }
  return std::nullopt;
}

void ServiceState::SignIn(std::int32_t channel) {
  std::lock_guard lock(mutex_);
  if (!initialised_) {
    PostClientLocked("OnSignInProc", Outcome(kUninitialized, "the service is not initialised"));
    return;
  }
  switch (ControlLocked().signin) {
    case OrinControl::SignIn::Timeout:
      PostStateLocked(kError, Outcome(kTimeout, "sign-in timed out"));
      PostClientLocked("OnSignInProc", Outcome(kTimeout, "sign-in timed out"));
      return;
    case OrinControl::SignIn::NoNetwork:
      PostStateLocked(kStateNetworkException, Outcome(kNetworkException, "no network"));
      PostClientLocked("OnSignInProc", Outcome(kNetworkException, "no network"));
      return;
    case OrinControl::SignIn::AuthExpired:
      PostStateLocked(kSignedOut, Outcome(kAuthExpired, "the authorisation expired"), Effect::SignOut);
      PostClientLocked("OnSignInProc", Outcome(kAuthExpired, "the authorisation expired"));
      return;
    case OrinControl::SignIn::Ok:
      break;
  }
  std::string refusal;
  std::optional<Session> session = CheckLoginLocked(channel, refusal);
  if (!session) {
    PostStateLocked(kError, Outcome(kAuthFailed, refusal.c_str()));
    PostClientLocked("OnSignInProc", Outcome(kAuthFailed, refusal.c_str()));
    return;
  }
  PostStateLocked(kSigningIn, Outcome(kSuccess, "signing in"));
  PostStateLocked(kSignedIn, Outcome(kSuccess, "signed in"), Effect::SignIn, std::move(session));
  PostClientLocked("OnSignInProc", Outcome(kSuccess, "signed in"));
}

void ServiceState::SignOut() {
  std::lock_guard lock(mutex_);
  login_.reset();
  PostStateLocked(kSignedOut, Outcome(kSuccess, "signed out"), Effect::SignOut);
  PostClientLocked("OnSignOutProc", Outcome(kSuccess, "signed out"));
}

void ServiceState::Quit() {
  std::lock_guard lock(mutex_);
  initialised_ = false;
  login_.reset();
  session_.reset();
  waiting_.clear();
}

void ServiceState::WatchSessionLocked(std::vector<Answer>& due) {
  if (!session_) return;
  const OrinControl& control = ControlLocked();
  const std::uint64_t signedInFor = updates_ - session_->since;
  Answer answer;
  answer.type = kClientType;
  answer.function = "OnStateChangeProc";
  if (control.kickAfterUpdates > 0 && signedInFor >= static_cast<std::uint64_t>(control.kickAfterUpdates)) {
    answer.state = kSignedOut;
    answer.bytes = EncodeResult(Outcome(control.kickCode, "kicked by the service", control.kickReason));
  } else if (control.networkDropAfterUpdates > 0 &&
             signedInFor >= static_cast<std::uint64_t>(control.networkDropAfterUpdates)) {
    answer.state = kStateNetworkException;
    answer.bytes = EncodeResult(Outcome(kNetworkException, "the network dropped"));
  } else {
    return;
  }
  session_.reset();
  due.push_back(std::move(answer));
}

void ServiceState::Update() {
  std::vector<Answer> due;
  {
    std::lock_guard lock(mutex_);
    ++updates_;
    std::vector<Answer> later;
    for (Answer& answer : waiting_) {
      if (answer.due > updates_) {
        later.push_back(std::move(answer));
        continue;
      }
      if (answer.effect == Effect::SignIn) {
        session_ = answer.session;
        session_->since = updates_;
      } else if (answer.effect == Effect::SignOut) {
        session_.reset();
      }
      answer.session.reset();
      due.push_back(std::move(answer));
    }
    waiting_ = std::move(later);
    WatchSessionLocked(due);
  }
  for (const Answer& answer : due) {
    const auto length = static_cast<std::int32_t>(answer.bytes.size());
    const std::int32_t sent =
        answer.state ? devuvazido_abi::DevuvazidoSendResultBuffer(answer.type, answer.function, *answer.state,
                                                                 answer.bytes.data(), length)
                     : devuvazido_abi::DevuvazidoSendBuffer(answer.type, answer.function, answer.bytes.data(), length);
    if (!sent) std::fprintf(stderr, "[orin] %s: no %s to answer\n", answer.function, answer.type);
  }
}

std::int32_t ServiceState::GetRecord(std::uint8_t* buffer, std::int32_t* size) {
  if (!size) return kInvalidArgument;
  std::lock_guard lock(mutex_);
  const std::int32_t room = *size;
  *size = 0;
  if (room < 0 || (!buffer && room > 0)) return kInvalidArgument;
  if (!session_) return kNeedSignIn;
  const Bytes record = EncodeAccount(session_->channel, session_->openId, session_->accessToken, session_->refreshToken);
  if (record.size() > static_cast<std::size_t>(room)) return kInvalidArgument;
  std::memcpy(buffer, record.data(), record.size());
  *size = static_cast<std::int32_t>(record.size());
  return kSuccess;
}

std::int64_t ServiceState::Save(const std::uint8_t* bytes, std::uint32_t length) {
  std::lock_guard lock(mutex_);
  const std::int64_t asyncId = NextAsyncIdLocked();
  const OrinControl& control = ControlLocked();
  ResultRecord result = Outcome(kSuccess, "saved");
  if (!bytes && length > 0) {
    result = Outcome(kFlushInvalidData, "no bytes to save");
  } else if (!session_ || control.flush == OrinControl::Flush::NeedSignIn) {
    result = Outcome(kNeedSignIn, "sign in again to save");
  } else if (control.flush == OrinControl::Flush::Error ||
             !SaveCloud(session_->openId, {reinterpret_cast<const char*>(bytes), length})) {
    result = Outcome(kOrinServerError, "the cloud save failed");
  }
  Answer answer;
  answer.type = kProfileType;
  answer.function = "OnFlushRemoteDataProc";
  answer.bytes = EncodeFlushResponse(result, asyncId);
  PostLocked(std::move(answer));
  return asyncId;
}

std::int64_t ServiceState::Load() {
  std::lock_guard lock(mutex_);
  const std::int64_t asyncId = NextAsyncIdLocked();
  const OrinControl& control = ControlLocked();
  ResultRecord result = Outcome(kSuccess, "loaded");
  std::optional<std::string> data;
  if (!session_) {
    result = Outcome(kNeedSignIn, "sign in again to load");
  } else if (control.load == OrinControl::Load::Error) {
    result = Outcome(kOrinServerError, "the cloud load failed");
  } else if (control.load == OrinControl::Load::Ok) {
    data = LoadCloud(session_->openId);
    const auto seed = control.cloudSeed.find(session_->openId);
    if (!data && seed != control.cloudSeed.end()) data = seed->second;
  }
  if (result.code == kSuccess && !data) result = Outcome(kLoadNoData, "no cloud save");
  Answer answer;
  answer.type = kProfileType;
  answer.function = "OnLoadRemoteDataProc";
  answer.bytes = EncodeLoadResponse(result, asyncId, data.value_or(std::string()));
  PostLocked(std::move(answer));
  return asyncId;
}

std::int64_t ServiceState::Request(const char* handler, const std::uint8_t* bytes, std::uint32_t length) {
  std::lock_guard lock(mutex_);
  const std::int64_t asyncId = NextAsyncIdLocked();
  ResultRecord result = Outcome(kSuccess, "done");
  std::optional<std::string> text;
  if (!bytes && length > 0) {
    result = Outcome(kInvalidArgument, "no request");
  } else if (!session_) {
    result = Outcome(kNeedSignIn, "sign in first");
  } else if (std::strcmp(handler, "OnProcessSensWordsProc") == 0) {
    // Nothing is sensitive on the desktop: the text comes back as it went.
    WireReader reader({bytes, length});
    reader.Int32();
    text = reader.Text();
    if (reader.failed()) result = Outcome(kInvalidArgument, "the request does not decode");
  }
  Answer answer;
  answer.type = kExtendType;
  answer.function = handler;
  answer.bytes = std::strcmp(handler, "OnGetSafeTokenProc") == 0 ? EncodeSafeTokenResponse(asyncId, result)
                                                                 : EncodeTextResponse(asyncId, result, text);
  PostLocked(std::move(answer));
  return asyncId;
}

std::int64_t ServiceState::CheckRealName() {
  std::lock_guard lock(mutex_);
  const std::int64_t asyncId = NextAsyncIdLocked();
  const ResultRecord result = session_ ? Outcome(kSuccess, "checked") : Outcome(kNeedSignIn, "sign in first");
  Answer answer;
  answer.type = kExtendType;
  answer.function = "OnCheckRealNameProc";
  answer.bytes = EncodeRealNameResponse(asyncId, result, session_ ? 1 : 0);
  PostLocked(std::move(answer));
  return asyncId;
}

}  // namespace orin_standin
