// The account's start-up, what the title's buttons call, and the end of a session.
#include <exception>

#include "core/account_notices.h"
#include "core/account_texts.h"
#include "core/manager_game.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/services.h"
#include "platform/ui/canvas_group.h"
#include "sdk_bridge/quilo_agent.h"
#include "sdk_bridge/tavi_codes.h"
#include "sdk_bridge/tavi_event.h"
#include "sdk_bridge/vu_platform.h"
#include "service_client/extend_service.h"
#include "service_client/profile_service.h"
#include "ui/manager_ui.h"

namespace game {

// Links the manager to the platform SDK and the service client. Requests go out through
// account::Try, and login, sign-in and cloud results come back later as events, so a login call
// returns before its outcome is known. SubscribeSdkEvents and InitOrin register handlers under
// this manager as the key, and OnDestroyed removes them by the same key. EndAccountSession drops
// what later answers would be matched against.
void ManagerGame::SubscribeSdkEvents() {
  // The hubs outlive any manager: a handler finds its manager gone and does nothing.
  eng::Handle<ManagerGame> self(this);
  Tavi::TaviEvent& sdk = Tavi::TaviEvent::Instance();
  sdk.LoginEvent.Add(this, [self](const Tavi::LoginRet& ret) {
    if (ManagerGame* manager = self.get()) manager->OnTaviLoginResult(ret);
  });
  sdk.WakeupEvent.Add(this, [self](const Tavi::WakeupRet& ret) {
    if (ManagerGame* manager = self.get()) manager->OnTaviWakeup(ret);
  });
}

// The handlers are added before Initialize, so an event raised during it is heard. The three
// pointers stay set even when Initialize fails; only isOrinInit tells whether it succeeded.
void ManagerGame::InitOrin() {
  orinService = &Orin::OrinClient::Instance();
  profileService = &orinService->GetProfileService();
  extendService = &orinService->GetExtendService();
  eng::Handle<ManagerGame> self(this);
  orinService->SignInEvent.Add(this, [self](const Orin::OrinResult& result) {
    if (ManagerGame* manager = self.get()) manager->OnGameSignIn(result);
  });
  orinService->SignOutEvent.Add(this, [self](const Orin::OrinResult& result) {
    if (ManagerGame* manager = self.get()) manager->OnGameSignOut(result);
  });
  orinService->StateChangeEvent.Add(this, [self](Orin::SigningState state, const Orin::OrinResult& result) {
    if (ManagerGame* manager = self.get()) manager->OnGameStateChange(state, result);
  });
  extendService->CheckRealNameEvent.Add(this, [self](const Orin::RealNameResponse& response) {
    if (ManagerGame* manager = self.get()) manager->OnCheckRealName(response);
  });
  profileService->FlushRemoteDataEvent.Add(this, [self](const Orin::FlushDataResponseInfo& response) {
    if (ManagerGame* manager = self.get()) manager->OnGameCloudFlush(response);
  });
  profileService->LoadRemoteDataEvent.Add(this, [self](const Orin::LoadDataResponseInfo& response) {
    if (ManagerGame* manager = self.get()) manager->OnGameCloudLoad(response);
  });
  Orin::OrinInitInfo info;
  // The manager signs in again itself: OnGameCloudFlush calls AutoSignIn when an upload is
  // answered with NeedSignIn after a lost connection.
  info.AutoReSignIn = false;
  try {
    isOrinInit = orinService->Initialize(info);
  } catch (const std::exception& e) {
    eng::LogError(std::string("service client unavailable, playing offline: ") + e.what());
    isOrinInit = false;
  }
  eng::LogDebug(std::string("Orin初始化bool：") + (isOrinInit ? "True" : "False"));
  Tavi::QuiloAgent::InitWithAppId(eng::GameSettings().GetString(account::kQuiloAppIdSetting, ""));
  Tavi::QuiloAgent::EnableExceptionHandler();
}

void ManagerGame::OnDestroyed() {
  Tavi::TaviEvent& sdk = Tavi::TaviEvent::Instance();
  sdk.LoginEvent.Remove(this);
  sdk.WakeupEvent.Remove(this);
  // These pointers are null until InitOrin has run, so a manager destroyed earlier skips their
  // hubs.
  if (orinService) {
    orinService->SignInEvent.Remove(this);
    orinService->SignOutEvent.Remove(this);
    orinService->StateChangeEvent.Remove(this);
  }
  if (extendService) extendService->CheckRealNameEvent.Remove(this);
  if (profileService) {
    profileService->FlushRemoteDataEvent.Remove(this);
    profileService->LoadRemoteDataEvent.Remove(this);
  }
}

void ManagerGame::AutoSignIn() {
  // Only a request that went through sets the flag; after a failed one it keeps its former value.
  if (account::Try("automatic sign-in", [] { Tavi::VuPlatform::Instance().VuLogin(Tavi::ePlatform::ePlatform_None); }))
    bAutoLogin = true;
}

void ManagerGame::TAVILogin(Tavi::ePlatform platform) {
  account::Try("platform login", [platform] { Tavi::VuPlatform::Instance().VuLoginOpt(platform, 20); });
}

void ManagerGame::Logout() {
  eng::LogDebug("Click登出");
  account::Try("SDK logout", [] { Tavi::VuPlatform::Instance().VuLogout(); });
  // Attempted whatever the SDK logout returned, so a failure there does not keep the service
  // session open.
  if (orinService) account::Try("service sign-out", [this] { orinService->SignOut(); });
  // Set without waiting for the service's event, so Download refuses from here on.
  m_state = Orin::SigningState::SignedOut;
}

bool ManagerGame::IsInstallYx() {
  // A check that fails leaves this false and reads as not installed.
  bool installed = false;
  account::Try("installed check", [&installed] {
    installed = Tavi::VuPlatform::Instance().VuIsPlatformInstalled(Tavi::ePlatform::ePlatform_Tallo);
  });
  return installed;
}

bool ManagerGame::IsInstallKesto() {
  bool installed = false;
  account::Try("installed check", [&installed] {
    installed = Tavi::VuPlatform::Instance().VuIsPlatformInstalled(Tavi::ePlatform::ePlatform_Kesto);
  });
  return installed;
}

void ManagerGame::GiveTitleInputBack() {
  ManagerUI* ui = ManagerUI::Instance();
  eng::GameObject* title = ui ? ui->GetpanelMenu() : nullptr;
  if (auto* group = title ? title->GetComponent<eng::CanvasGroup>() : nullptr) {
    group->interactable = true;
    group->blocksRaycasts = true;
  }
}

// Without a reconciled account, Upload only marks the progress unsent and keeps it on the device.
// Late answers no longer match: if download 7 is pending here, OnGameCloudLoad drops answer 7, and
// a late upload success leaves the unsent mark in place. The chooser's two answers then change
// nothing.
void ManagerGame::EndAccountSession() {
  reconciledOpenId_.clear();
  download_.reset();
  upload_.reset();
  saveChoice_.reset();
}

}  // namespace game
