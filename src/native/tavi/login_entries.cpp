// Logins, the stored login record and logout.
#include <cstdlib>
#include <cstring>

#include "native/tavi/adapter_state.h"
#include "native/tavi/login_record.h"
#include "native/tavi/simulated_entries.h"

namespace tavi_standin {
namespace {

constexpr int kPlatformNone = 0;
constexpr int kTallo = 1;
constexpr int kKesto = 2;
constexpr int kFlagError = -1;
constexpr int kFlagLocalInvalid = -2;
constexpr int kFlagKestoLoginFail = 1002;
constexpr int kFlagKestoNotInstall = 1004;
constexpr int kFlagYxNotInstall = 2000;
constexpr int kFlagYxLoginFail = 2004;
// How long a login that times out stays silent when the caller gives no time-out.
constexpr std::chrono::seconds kDefaultLoginTimeout(20);

// The receiver releases the result with free, so it has to come from malloc. The extra byte holds
// the NUL: "ok" takes 3 bytes. Null when the allocation fails.
char* CopyText(const std::string& text) {
  char* copy = static_cast<char*>(std::malloc(text.size() + 1));
  if (copy) std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

int LoginFailFlag(int platform) {
  if (platform == kTallo) return kFlagYxLoginFail;
  if (platform == kKesto) return kFlagKestoLoginFail;
  return kFlagError;
}

// With the stored record (platform None), or with the user on a messaging platform.
void StartLogin(int platform, bool needsApp, std::chrono::seconds timeout) {
  AdapterState& adapter = AdapterState::Get();
  const TaviControl control = adapter.Control();
  // Tested before loginState, so a time-out wins over a configured failure. The wait is added to
  // the latency: 200 ms and 20 s give an answer after 20.2 s, unless a drain cuts it short.
  if (control.loginTimeout) {
    adapter.Answer(LoginFailure(platform, LoginFailFlag(platform), "login timed out"), timeout);
    return;
  }
  const int stateFlag = *FlagCode(control.loginState);
  if (stateFlag != 0) {
    adapter.Answer(LoginFailure(platform, stateFlag, "login failed: " + control.loginState));
    return;
  }
  // Signing in with the stored record neither looks at the installed apps nor writes the file.
  if (platform == kPlatformNone) {
    const std::optional<Json> record = LoginRecordStore::Load();
    adapter.Answer(record ? LoginAnswer(*record) : LoginFailure(platform, kFlagLocalInvalid, "no stored login"));
    return;
  }
  if (platform != kTallo && platform != kKesto) {
    adapter.Answer(LoginFailure(platform, kFlagError, "the desktop logs in with Tallo or Kesto only"));
    return;
  }
  // A platform that the map does not mention counts as not installed.
  const auto installed = control.installed.find(platform);
  if (needsApp && (installed == control.installed.end() || !installed->second)) {
    adapter.Answer(LoginFailure(platform, platform == kTallo ? kFlagYxNotInstall : kFlagKestoNotInstall,
                                "the platform's app is not installed"));
    return;
  }
  const Json record = NewLoginRecord(platform, control.account);
  // Saved before the answer is queued, so that GetLoginRecord can already find the record when the
  // bridge receives the success message.
  if (!LoginRecordStore::Save(record)) {
    adapter.Answer(LoginFailure(platform, LoginFailFlag(platform), "the login record cannot be stored"));
    return;
  }
  adapter.Answer(LoginAnswer(record));
}

}  // namespace

void Run(Tag<EntryId::Login>, tavi_int platform) { StartLogin(platform, true, kDefaultLoginTimeout); }

tavi_int Run(Tag<EntryId::LoginOpt>, tavi_int platform, tavi_int overtime) {
  // overtime is in seconds; 0 or less selects the default of 20. It matters only when the control
  // makes logins time out.
  StartLogin(platform, true, overtime > 0 ? std::chrono::seconds(overtime) : kDefaultLoginTimeout);
  return 0;
}

// A login by QR code works without the platform's app, so the installed check is skipped.
void Run(Tag<EntryId::QrCodeLogin>, tavi_int platform) { StartLogin(platform, false, kDefaultLoginTimeout); }

void Run(Tag<EntryId::LoginWithLocalInfo>) { StartLogin(kPlatformNone, false, kDefaultLoginTimeout); }

// Reads the file on each call and gives null when no usable record is there.
char* Run(Tag<EntryId::GetLoginRecord>) {
  const std::optional<Json> record = LoginRecordStore::Load();
  return record ? CopyText(record->dump()) : nullptr;
}

tavi_bool Run(Tag<EntryId::Logout>) { return LoginRecordStore::Clear() ? TAVI_TRUE : TAVI_FALSE; }

}  // namespace tavi_standin
