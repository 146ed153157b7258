#pragma once
#include <memory>

#include "sdk_bridge/multicast.h"
#include "service_client/orin_records.h"

namespace Orin {

template <class... Args>
using Event = Tavi::Multicast<Args...>;

// The cloud save of the signed-in account.
class IProfileService {
 public:
  virtual ~IProfileService() = default;
  Event<const FlushDataResponseInfo&> FlushRemoteDataEvent{"FlushRemoteDataEvent"};
  Event<const LoadDataResponseInfo&> LoadRemoteDataEvent{"LoadRemoteDataEvent"};
};

class ProfileService : public IProfileService {
 public:
  static ProfileService& Instance();
};

// The service client: sign-in, sign-out, state and the cloud save. Made on first use.
class OrinClient {
 public:
  virtual ~OrinClient() = default;
  static OrinClient& Instance();

  Event<const OrinResult&> SignInEvent{"SignInEvent"};
  Event<const OrinResult&> SignOutEvent{"SignOutEvent"};
  Event<SigningState, const OrinResult&> StateChangeEvent{"StateChangeEvent"};

  // True when the native library accepted the start-up.
  virtual bool Initialize(const OrinInitInfo& initInfo) = 0;
  // The game's per-frame call; the native side is pumped by the object bridge instead.
  virtual void Update() = 0;
  virtual IProfileService& GetProfileService() = 0;
};

class OrinClientImpl : public OrinClient {
 public:
  bool Initialize(const OrinInitInfo& initInfo) override;
  void Update() override {}
  IProfileService& GetProfileService() override { return ProfileService::Instance(); }
};

}  // namespace Orin
