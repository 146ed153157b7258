// The cloud save: download, upload and the reconciliation of a downloaded text with the device.
//
// Data safety: an account uploads only after it has reconciled in the current sign-in; an answer
// is taken only for the request and account it was asked for; a cloud text is read whole before
// anything changes; and where the device and the cloud differ while the device's progress is not
// known to be safe elsewhere, the player chooses.
#include <string>
#include <vector>

#include "core/account_notices.h"
#include "core/account_texts.h"
#include "core/manager_game.h"
#include "core/node_t.h"
#include "core/progress_text.h"
#include "core/progress_writer.h"
#include "platform/log.h"
#include "platform/services.h"
#include "platform/storage/text_safety.h"
#include "service_client/profile_service.h"
#include "ui/language_change.h"

namespace game {

namespace {

// Progress texts in debug lines: enough to tell two saves apart.
constexpr std::size_t kLoggedSaveBytes = 2000;

std::optional<progress::ProgressText> ReadChecked(const std::string& text, const progress::StageLists& lists,
                                                  std::string& error) {
  std::optional<progress::ProgressText> read = progress::ReadProgressText(text, error);
  if (read && !progress::FitsStageLists(*read, lists, error)) read.reset();
  return read;
}

}  // namespace

void ManagerGame::Download() {
  if (m_state != Orin::SigningState::SigningIn && m_state != Orin::SigningState::SignedIn) {
    eng::LogDebug("目前不处于登陆状态");
    return;
  }
  if (!profileService) return;
  std::int64_t id = 0;
  if (!account::Try("cloud load", [&] { id = profileService->LoadRemoteData(); })) return;
  download_ = CloudRequest{id, openId};
  eng::LogDebug("开始下载" + std::to_string(id));
}

void ManagerGame::Upload(const std::string& text) {
  eng::LogDebug("开始上传" + std::to_string(static_cast<int>(m_state)));
  // Until the cloud confirms it, the device holds work of its account that exists nowhere else.
  eng::Prefs().SetInt(account::kLocalUnsent, 1);
  if (!isOnline || reconciledOpenId_.empty() || reconciledOpenId_ != openId) {
    eng::LogDebug("cloud save not sent: the account has not reconciled since it signed in; the progress stays on the device");
    return;
  }
  if (!profileService) return;
  const std::vector<std::uint8_t> bytes(text.begin(), text.end());
  std::int64_t id = 0;
  if (!account::Try("cloud save", [&] { id = profileService->FlushRemoteData(bytes, static_cast<std::uint32_t>(bytes.size())); }))
    return;
  upload_ = CloudRequest{id, openId};
}

void ManagerGame::OnGameCloudFlush(const Orin::FlushDataResponseInfo& response) {
  // Decoding always makes the result.
  const Orin::OrinResult& result = response.Result.value();
  if (result.IsSuccess()) {
    eng::LogDebug("上传成功-AsyncId" + std::to_string(response.AsyncId) + "-/-R:" + eng::PrintableForLog(result.ToString()));
    eng::Preferences& prefs = eng::Prefs();
    // Only the last upload of the account the device holds leaves nothing unsent.
    if (upload_ && upload_->asyncId == response.AsyncId && upload_->openId == prefs.GetString(progress::kLocalOpenId))
      prefs.DeleteKey(account::kLocalUnsent);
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

void ManagerGame::OnGameCloudLoad(const Orin::LoadDataResponseInfo& response) {
  if (!download_ || download_->asyncId != response.AsyncId || download_->openId != openId) {
    eng::LogWarning("a cloud save answer that no download of the signed-in account asked for is dropped");
    return;
  }
  download_.reset();
  const Orin::OrinResult& result = response.Result.value();
  if (!result.IsSuccess()) {
    eng::LogDebug("下载失败" + eng::PrintableForLog(result.ToString()));
    if (result.ErrorCode == Orin::OrinErrorCode::LoadNoData) {
      ReconcileWithoutCloudSave();
    } else {
      account::ShowTipsPopup(Say(account::kDownloadFailed));
    }
    isDownLoad = true;
    downLoadStr = "false";
    return;
  }
  const std::string data = response.Data.value_or(std::string());
  eng::LogDebug(openId + "-下载成功-AsyncID:" + std::to_string(response.AsyncId) + "-/-Data" + eng::PrintableForLog(data, kLoggedSaveBytes));
  downLoadStr = data;
  isDownLoad = true;
  eng::LogDebug("下载成功后的isDownLoad" + std::string(isDownLoad ? "True" : "False"));
  CheckDataStart(downLoadStr);
}

void ManagerGame::ReconcileWithoutCloudSave() {
  if (const auto setAside = SetAsideOfSignedIn()) return ReconcileSetAside(*setAside, std::nullopt);
  eng::Preferences& prefs = eng::Prefs();
  if (!HasDeviceProgress()) return SettleReconciliation();
  if (!prefs.HasKey(progress::kLocalOpenId)) {
    // Played before any sign-in: the device's progress becomes the account's first save.
    SettleReconciliation();
    SaveUserInfo(true);
  } else if (prefs.GetString(progress::kLocalOpenId) != openId) {
    // Another account's progress: replaced by a fresh start, unless some of it never reached
    // that account's cloud save.
    if (DeviceProgressUnsent()) return AskSaveChoice(std::nullopt);
    if (NodeT* loader = LevelLoader()) loader->ClearLoad();
    prefs.DeleteKey(account::kLocalUnsent);
    SettleReconciliation();
  } else {
    SettleReconciliation();
  }
}

void ManagerGame::CheckDataStart(const std::string& cloudText) {
  std::string error;
  const std::optional<progress::ProgressText> cloud = ReadChecked(cloudText, StageLists(), error);
  if (!cloud) {
    eng::LogError("the cloud save is refused, nothing changes: " + error);
    return;
  }
  if (const auto setAside = SetAsideOfSignedIn()) return ReconcileSetAside(*setAside, cloudText);
  eng::Preferences& prefs = eng::Prefs();
  const bool known = prefs.HasKey(progress::kLocalOpenId);
  const bool sameAccount = known && prefs.GetString(progress::kLocalOpenId) == openId;
  if (!HasDeviceProgress()) {
    ApplyCloudText(cloudText);
    return;
  }
  getLocalInfo = progress::WriteProgressText(prefs, StageLists(), openId);
  const std::optional<progress::ProgressText> device = progress::ReadProgressText(getLocalInfo, error);
  const bool differ = !device || progress::ProgressDiffers(*device, *cloud);
  if (sameAccount) {
    if (differ) return AskSaveChoice(cloudText);
    SettleReconciliation();
    LoadUserInfo(getLocalInfo);
    return;
  }
  // The device holds another account's progress, or progress made before any sign-in: the cloud
  // save replaces it without a question only when nothing of it would be lost.
  if (differ && (!known || DeviceProgressUnsent())) return AskSaveChoice(cloudText);
  ApplyCloudText(cloudText);
}

bool ManagerGame::ApplyCloudText(const std::string& text) {
  reconciledOpenId_ = openId;
  if (NodeT* loader = LevelLoader()) loader->SetNeedToClear(true);
  if (!LoadUserInfo(text)) return false;
  eng::Prefs().SetString(progress::kLocalOpenId, openId);
  return true;
}

void ManagerGame::SettleReconciliation() {
  reconciledOpenId_ = openId;
  eng::Prefs().SetString(progress::kLocalOpenId, openId);
}

bool ManagerGame::LoadUserInfo(const std::string& text) {
  userInfo = text;
  NodeT* loader = LevelLoader();
  if (!loader) {
    eng::LogError("a progress text can be applied only with the level loader");
    return false;
  }
  return loader->LoadUserInfoJson(text) && loader->SetLoadUserInfo();
}

void ManagerGame::AskSaveChoice(std::optional<std::string> cloudText, std::optional<SetAsideCopy> setAside) {
  saveChoice_ = SaveChoice{openId, std::move(cloudText), std::move(setAside)};
  const std::string device = saveChoice_->setAside ? saveChoice_->setAside->text
                                                   : progress::WriteProgressText(eng::Prefs(), StageLists(), openId);
  eng::LogDebug("线上：" + eng::PrintableForLog(saveChoice_->cloudText.value_or(std::string()), kLoggedSaveBytes));
  eng::LogDebug("线下：" + eng::PrintableForLog(device, kLoggedSaveBytes));
  eng::LogDebug("the cloud save and the device's progress differ: the player chooses");
  OfferSaveChoice();
}

bool ManagerGame::OfferSaveChoice() {
  if (!saveChoice_) return false;
  SaveChooser* chooser = account::LiveChooser(world());
  if (!chooser) return false;
  std::string error;
  getLocalInfo = saveChoice_->setAside ? saveChoice_->setAside->text
                                       : progress::WriteProgressText(eng::Prefs(), StageLists(), openId);
  const auto device = progress::ReadProgressText(getLocalInfo, error);
  const auto cloud = saveChoice_->cloudText ? progress::ReadProgressText(*saveChoice_->cloudText, error) : std::nullopt;
  chooser->ShowSaveChoice(cloud ? GetSceneCount(*cloud) : "0", device ? GetSceneCount(*device) : "0");
  return true;
}

void ManagerGame::UploadOnlineData() {
  if (!saveChoice_ || saveChoice_->openId != openId) {
    saveChoice_.reset();
    return eng::LogWarning("no save choice waits for the signed-in account");
  }
  const std::optional<std::string> cloudText = std::move(saveChoice_->cloudText);
  const std::optional<SetAsideCopy> setAside = std::move(saveChoice_->setAside);
  saveChoice_.reset();
  if (cloudText && setAside) return SettleSetAside(*setAside, *cloudText);
  if (cloudText) {
    ApplyCloudText(*cloudText);
    return;
  }
  // The account has no cloud save: taking it is a fresh start.
  if (NodeT* loader = LevelLoader()) loader->ClearLoad();
  eng::Prefs().DeleteKey(account::kLocalUnsent);
  SettleReconciliation();
}

void ManagerGame::KeepDeviceSave() {
  if (!saveChoice_ || saveChoice_->openId != openId) {
    saveChoice_.reset();
    return eng::LogWarning("no save choice waits for the signed-in account");
  }
  const std::optional<SetAsideCopy> setAside = std::move(saveChoice_->setAside);
  saveChoice_.reset();
  if (setAside) return SettleSetAside(*setAside, setAside->text);
  SettleReconciliation();
  SaveUserInfo(true);
}

bool ManagerGame::HasDeviceProgress() const {
  const eng::Preferences& prefs = eng::Prefs();
  return (!scenes.empty() && prefs.HasKey(progress::WinStarKey(scenes.front()))) ||
         (!hardScene.empty() && prefs.HasKey(progress::WinStarKey(hardScene.front())));
}

bool ManagerGame::DeviceProgressUnsent() const { return eng::Prefs().GetInt(account::kLocalUnsent) != 0; }

}  // namespace game
