#include <exception>

#include "core/manager_game.h"
#include "platform/log.h"
#include "platform/storage/text_safety.h"
#include "sdk_bridge/tavi_codes.h"
#include "sdk_bridge/tavi_event.h"
#include "sdk_bridge/vu_platform.h"
#include "service_client/profile_service.h"

namespace game {

void ManagerGame::InitOrin() {
  orinService = &Orin::OrinClient::Instance();
  profileService = &orinService->GetProfileService();
  // The hubs outlive any manager: a handler finds its manager gone and does nothing.
  eng::Handle<ManagerGame> self(this);
  orinService->StateChangeEvent.Add(this, [self](Orin::SigningState state, const Orin::OrinResult& result) {
    if (ManagerGame* manager = self.get()) manager->OnGameStateChange(state, result);
  });
  profileService->FlushRemoteDataEvent.Add(this, [self](const Orin::FlushDataResponseInfo& response) {
    if (ManagerGame* manager = self.get()) manager->OnGameCloudFlush(response);
  });
  Orin::OrinInitInfo info;
  info.AutoReSignIn = false;
  try {
    isOrinInit = orinService->Initialize(info);
  } catch (const std::exception& e) {
    eng::LogError(std::string("service client unavailable, playing offline: ") + e.what());
    isOrinInit = false;
  }
  eng::LogDebug(std::string("Orin初始化bool：") + (isOrinInit ? "True" : "False"));
}

void ManagerGame::OnDestroyed() {
  if (orinService) orinService->StateChangeEvent.Remove(this);
  if (profileService) profileService->FlushRemoteDataEvent.Remove(this);
}

void ManagerGame::AutoSignIn() {
  try {
    Tavi::VuPlatform::Instance().VuLogin(Tavi::ePlatform::ePlatform_None);
    bAutoLogin = true;
  } catch (const std::exception& e) {
    // The SDK's own start-up has already said why it is missing.
    eng::LogDebug(std::string("automatic sign-in unavailable: ") + e.what());
  }
}

void ManagerGame::OnGameStateChange(Orin::SigningState state, const Orin::OrinResult&) { m_state = state; }

void ManagerGame::OnGameCloudFlush(const Orin::FlushDataResponseInfo& response) {
  // Decoding always makes the result.
  const Orin::OrinResult& result = response.Result.value();
  if (result.IsSuccess()) {
    eng::LogDebug("上传成功-AsyncId" + std::to_string(response.AsyncId) + "-/-R:" + eng::PrintableForLog(result.ToString()));
    return;
  }
  eng::LogDebug("上传失败" + eng::PrintableForLog(result.ToString()));
  const bool lostConnection =
      m_state == Orin::SigningState::NetworkException || m_state == Orin::SigningState::Error;
  if (result.ErrorCode == Orin::OrinErrorCode::NeedSignIn && isOnline && lostConnection) {
    loginToUpload = true;
    needToTipsLogin = false;
    AutoSignIn();
  }
}

}  // namespace game
