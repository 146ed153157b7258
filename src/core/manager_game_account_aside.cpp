// Progress no cloud save has confirmed (an account's unsent work, or play before any sign-in), set
// aside when guest play takes the device over, and reconciled at that account's next sign-in (the
// first sign-in for play before any) as if the device still held it.
//
// The copy is keyed by the account's id through the store's parameterised calls only; it is
// written once, never mixed with guest wins, and removed only after its outcome is applied.
#include <string>

#include "core/account_texts.h"
#include "core/manager_game.h"
#include "core/progress_text.h"
#include "core/progress_writer.h"
#include "platform/log.h"
#include "platform/services.h"

namespace game {

namespace {

std::string SetAsideKey(const std::string& openId) { return std::string(account::kSetAsidePrefix) + openId; }

}  // namespace

bool ManagerGame::SetOpenId(const std::string& id) {
  if (!SetAsideUnconfirmedProgress(id)) return false;
  eng::Preferences& prefs = eng::Prefs();
  prefs.SetString(progress::kLocalOpenId, id);
  prefs.DeleteKey(account::kLocalUnsent);
  return true;
}

bool ManagerGame::SetAsideUnconfirmedProgress(const std::string& nextHolder) {
  eng::Preferences& prefs = eng::Prefs();
  // No account named: progress made before any sign-in, which no cloud has ever confirmed.
  const bool named = prefs.HasKey(progress::kLocalOpenId);
  const std::string holder = prefs.GetString(progress::kLocalOpenId);
  if (named && (holder.empty() || holder == nextHolder || !DeviceProgressUnsent())) return true;
  if (!HasDeviceProgress()) return true;
  const std::string key = SetAsideKey(holder);
  if (prefs.HasKey(key)) {
    eng::LogError("the device's unconfirmed progress cannot be set aside: an earlier copy waits for its sign-in; nothing changes");
    return false;
  }
  const std::string text = progress::WriteProgressText(prefs, StageLists(), holder);
  prefs.SetString(key, text);
  if (prefs.GetString(key) != text) {
    prefs.DeleteKey(key);
    eng::LogError("the device's unconfirmed progress could not be stored aside; nothing changes");
    return false;
  }
  prefs.DeleteKey(account::kLocalUnsent);
  eng::LogDebug("progress of '" + holder + "' that no cloud confirmed is set aside until it signs in");
  return true;
}

std::optional<ManagerGame::SetAsideCopy> ManagerGame::SetAsideOfSignedIn() const {
  const eng::Preferences& prefs = eng::Prefs();
  // Only while the device holds someone else's progress: the copy stands in for this account's.
  if (!prefs.HasKey(progress::kLocalOpenId) || prefs.GetString(progress::kLocalOpenId) == openId) return std::nullopt;
  for (const std::string& key : {SetAsideKey(openId), SetAsideKey("")})
    if (prefs.HasKey(key)) return SetAsideCopy{key, prefs.GetString(key)};
  return std::nullopt;
}

void ManagerGame::ReconcileSetAside(const SetAsideCopy& copy, const std::optional<std::string>& cloudText) {
  std::string error;
  const auto kept = progress::ReadProgressText(copy.text, error);
  if (!kept || !progress::FitsStageLists(*kept, StageLists(), error)) {
    eng::LogError("the progress set aside for the signed-in account is refused and kept; nothing changes: " + error);
    return;
  }
  if (!cloudText) return SettleSetAside(copy, copy.text);
  // The cloud text was read and checked by the caller.
  const auto cloud = progress::ReadProgressText(*cloudText, error);
  if (cloud && progress::ProgressDiffers(*kept, *cloud)) return AskSaveChoice(cloudText, copy);
  SettleSetAside(copy, *cloudText);
}

void ManagerGame::SettleSetAside(const SetAsideCopy& copy, const std::string& outcome) {
  // What the device holds now may itself be another account's unconfirmed work.
  if (!SetAsideUnconfirmedProgress(openId)) return;
  if (!ApplyCloudText(outcome)) return;
  eng::Prefs().DeleteKey(copy.key);
}

}  // namespace game
