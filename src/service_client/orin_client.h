#pragma once
#include <string>

#include "service_client/orin_event.h"
#include "service_client/orin_records.h"
#include "service_client/verdex_object.h"

namespace Orin {

class IProfileService;
class IExtendService;

// The service client: sign-in with a platform's login record, sign-out, the sign-in state and
// the two services. A bridged object, registered first and ticked every frame; results come
// back through its events, raised on the main thread during the library's update.
class OrinClient : public VerdexObject {
 public:
  // The client, made on first use (the first bridged object, id 1).
  static OrinClient& Instance();

  Event<const OrinResult&> SignInEvent{"SignInEvent"};
  Event<const OrinResult&> SignOutEvent{"SignOutEvent"};
  Event<SigningState, const OrinResult&> StateChangeEvent{"StateChangeEvent"};
  Event<const WakeupRet&> WakeupEvent{"WakeupEvent"};

  // True when the library accepted the start-up; false, calling nothing, when the record does
  // not encode.
  virtual bool Initialize(const OrinInitInfo& initInfo) = 0;
  virtual void SignIn(ChannelType channelType) = 0;
  virtual void SignOut() = 0;
  // The game's per-frame call; does nothing (the bridge's tick runs the library's update).
  virtual void Update() = 0;
  virtual void OrinUpdate() = 0;
  virtual void Quit() = 0;
  virtual void UnInitialize() = 0;
  // Hands the platform login record over before SignIn; nothing when it does not encode.
  virtual void SetLoginRet(const OrinLoginRet& loginRet, const std::string& appId) = 0;
  virtual IProfileService& GetProfileService() = 0;
  virtual IExtendService& GetExtendService() = 0;

 protected:
  explicit OrinClient(std::string typeName) : VerdexObject(std::move(typeName), true, true) {}
};

}  // namespace Orin
