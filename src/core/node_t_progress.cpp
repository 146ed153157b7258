/*
 * Handles a player's progress text in two steps: one call parses and keeps it in userProgress_, a
 * later one checks it against the manager's stage lists and writes it to the preferences. The
 * checks come before the first write, so a text that is turned down leaves the store as it was.
 * Both clearing calls take their stage lists from the game manager and do nothing without one.
 */
#include "core/manager_game.h"
#include "core/node_t.h"
#include "core/progress_restore.h"
#include "platform/log.h"
#include "platform/services.h"
#include "platform/storage/text_safety.h"

namespace game {

namespace {

// A progress text is logged for diagnosis as far as this.
constexpr std::size_t kMaxLoggedText = 2000;

void Refuse(const std::string& error) { eng::LogError("progress text refused: " + error); }

}  // namespace

bool NodeT::LoadUserInfoJson(std::string_view text) {
  eng::LogDebug("设置比本地string：" + eng::PrintableForLog(text, kMaxLoggedText));
  std::string error;
  // The result replaces the kept text even when parsing fails, so after a refusal SetLoadUserInfo
  // finds nothing to apply.
  userProgress_ = progress::ReadProgressText(text, error);
  if (!userProgress_) Refuse(error);
  return userProgress_.has_value();
}

bool NodeT::SetLoadUserInfo() {
  eng::LogDebug("设置本地信息");
  ManagerGame* manager = ManagerGame::Instance();
  if (!manager) {
    eng::LogError("a progress text can be restored only while the game manager runs");
    return false;
  }
  if (!userProgress_) {
    eng::LogError("no progress text was taken to restore");
    return false;
  }
  const progress::StageLists lists = manager->StageLists();
  std::string error;
  // Everything is checked before the store is touched: a foreign text must not clear it.
  if (!progress::FitsStageLists(*userProgress_, lists, error)) {
    Refuse(error);
    return false;
  }
  eng::Preferences& prefs = eng::Prefs();
  // Applying sets keys but deletes none, so without this clearing the stages of another id would
  // stay open beside the restored ones. With the same id and no request to clear, the text is
  // written over what the store already holds.
  if (prefs.GetString(progress::kLocalOpenId) != userProgress_->openId || needToClear) {
    eng::LogDebug("本地Id与线上存档不同");
    ResetOtherProgressKeys();
  }
  progress::ApplyProgressText(prefs, lists, *userProgress_);
  // Reset only after a completed restore: the early returns above leave a requested clear pending
  // for the next attempt.
  needToClear = false;
  manager->SaveProgressAfterChange();
  return true;
}

std::optional<bool> NodeT::CheckData(std::string_view first, std::string_view second) {
  std::string error;
  const auto a = progress::ReadProgressText(first, error);
  // The second text is parsed only when the first one was accepted, so error describes the text
  // that failed.
  const auto b = a ? progress::ReadProgressText(second, error) : std::nullopt;
  if (!a || !b) {
    Refuse(error);
    return std::nullopt;
  }
  return progress::ProgressDiffers(*a, *b);
}

void NodeT::HandToClearLocatData() {
  if (ManagerGame* manager = ManagerGame::Instance()) progress::ClearLocalProgress(eng::Prefs(), manager->StageLists());
}

void NodeT::ClearLoad() {
  if (ManagerGame* manager = ManagerGame::Instance()) progress::FreshStart(eng::Prefs(), manager->StageLists());
}

}  // namespace game
