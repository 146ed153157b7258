#pragma once
#include "service_client/orin_client.h"

namespace Orin {

class OrinClientImpl final : public OrinClient {
 public:
  OrinClientImpl() : OrinClient("Orin.OrinClientImpl") {}

  bool Initialize(const OrinInitInfo& initInfo) override;
  void SignIn(ChannelType channelType) override;
  void SignOut() override;
  void Update() override {}
  void OrinUpdate() override;
  void Quit() override;
  void UnInitialize() override {}
  void SetLoginRet(const OrinLoginRet& loginRet, const std::string& appId) override;
  IProfileService& GetProfileService() override;
  IExtendService& GetExtendService() override;

  // The bridge's tick: the library's update entry, which delivers its results.
  void OnUpdate(float deltaTime) override;
  VerdexHandlerTable Handlers() const override;

 private:
  // A sign-in result always carries a record: an empty one is dropped, never a success.
  void OnSignInProc(const Bytes& bytes);
  void OnSignOutProc(const Bytes& bytes);
  void OnStateChangeProc(std::int32_t state, const Bytes& bytes);
  void OnWakeupProc(const Bytes& bytes);

  bool updateFailureLogged_ = false;
};

}  // namespace Orin
