/*
 * Carries the client's calls to the native library and raises its results as events. Start-up and
 * login records are encoded first and dropped if that fails; sign-in and sign-out pass straight
 * through. Results come back while koriel_orin_update runs, normally from the bridge's tick in
 * OnUpdate, and reach subscribers through the handlers listed in Handlers().
 */
#include "service_client/orin_client_impl.h"

#include <array>
#include <exception>
#include <limits>

#include "service_client/decoded_event.h"
#include "service_client/extend_service.h"
#include "service_client/orin_native.h"
#include "service_client/profile_service.h"

namespace Orin {
namespace {

// The limit is that of int32 because these entries take a signed size; a larger one would turn
// negative in the callers' casts. A record that encodes to no bytes still passes.
std::optional<Bytes> Encoded(const VerdexBufferBase& record) {
  std::optional<Bytes> bytes;
  if (!record.Encode(bytes) || bytes->size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    return std::nullopt;
  return bytes;
}

}  // namespace

bool OrinClientImpl::Initialize(const OrinInitInfo& initInfo) {
  const std::optional<Bytes> bytes = Encoded(initInfo);
  if (!bytes) return false;
  return native::koriel_orin_initialize(bytes->data(), static_cast<std::int32_t>(bytes->size())) != 0;
}

void OrinClientImpl::SetLoginRet(const OrinLoginRet& loginRet, const std::string& appId) {
  const std::optional<Bytes> bytes = Encoded(loginRet);
  if (!bytes) return;
  native::koriel_orin_set_loginret(bytes->data(), static_cast<std::int32_t>(bytes->size()), appId.c_str());
}

void OrinClientImpl::SignIn(ChannelType channelType) {
  native::koriel_orin_signin(static_cast<std::int32_t>(channelType));
}

void OrinClientImpl::SignOut() { native::koriel_orin_signout(); }

void OrinClientImpl::OrinUpdate() { native::koriel_orin_update(); }

void OrinClientImpl::Quit() { native::koriel_orin_quit(); }

IProfileService& OrinClientImpl::GetProfileService() { return ProfileService::Instance(); }

IExtendService& OrinClientImpl::GetExtendService() { return ExtendService::Instance(); }

// A failing update must not escape into the bridge's tick, so standard exceptions end here.
// OrinUpdate runs the same entry without this guard, and its caller gets the exception.
void OrinClientImpl::OnUpdate(float) {
  try {
    native::koriel_orin_update();
  } catch (const std::exception& e) {
    // Tried again every frame; said once.
    if (!updateFailureLogged_) eng::LogError(std::string("service client update failed: ") + e.what());
    // Never reset, so a later failure with a different cause is not logged either.
    updateFailureLogged_ = true;
  }
}

VerdexHandlerTable OrinClientImpl::Handlers() const {
  static const std::array<VerdexHandler, 4> handlers{
      MakeHandler<&OrinClientImpl::OnSignInProc>("OnSignInProc"),
      MakeHandler<&OrinClientImpl::OnSignOutProc>("OnSignOutProc"),
      MakeHandler<&OrinClientImpl::OnStateChangeProc>("OnStateChangeProc"),
      MakeHandler<&OrinClientImpl::OnWakeupProc>("OnWakeupProc"),
  };
  return handlers;
}

void OrinClientImpl::OnSignInProc(const Bytes& bytes) {
  // Tested before the empty check, so a result nobody listens for leaves no warning.
  if (SignInEvent.Count() == 0) return;
  if (bytes.empty()) {
    eng::LogWarning("OnSignInProc: dropped a sign-in result without a record");
    return;
  }
  RaiseDecoded<OrinResult>("OnSignInProc", SignInEvent, bytes);
}

void OrinClientImpl::OnSignOutProc(const Bytes& bytes) { RaiseDecoded<OrinResult>("OnSignOutProc", SignOutEvent, bytes); }

// The state goes ahead of the record in the event's arguments. It is cast unchecked, so a number
// without a member reaches subscribers as it is, and a record that does not decode drops the state
// with it.
void OrinClientImpl::OnStateChangeProc(std::int32_t state, const Bytes& bytes) {
  RaiseDecoded<OrinResult>("OnStateChangeProc", StateChangeEvent, bytes, static_cast<SigningState>(state));
}

void OrinClientImpl::OnWakeupProc(const Bytes& bytes) { RaiseDecoded<WakeupRet>("OnWakeupProc", WakeupEvent, bytes); }

}  // namespace Orin
