#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/account_screens.h"
#include "platform/component.h"
#include "platform/log.h"
#include "platform/storage/platform_info.h"
#include "support/stage_fixture.h"
#include "ui/panel_check_data.h"

namespace game {

namespace core_test {

// A title that records what the account flows ask of it; the game's save chooser waits hidden
// under it.
class RecordingTitle : public eng::Component, public SignInTitle {
 public:
  std::vector<std::string> calls;  // "LoginChange", "SetLoginText:LOGGING IN..." ...

  void LoginChange() override { calls.emplace_back("LoginChange"); }
  void ResetLogin() override { calls.emplace_back("ResetLogin"); }
  void ResetMenuText() override { calls.emplace_back("ResetMenuText"); }
  void SetLoginText(const std::string& text) override { calls.push_back("SetLoginText:" + text); }
  void ShowLoginSuccess() override { calls.emplace_back("ShowLoginSuccess"); }
  void ShowLoginFail() override { calls.emplace_back("ShowLoginFail"); }
  bool Called(const std::string& call) const;
};

// The bottom toast, recording its texts.
class RecordingToast : public eng::Component, public BottomTip {
 public:
  std::vector<std::string> tips;
  void ShowBotTips(const std::string& text) override { tips.push_back(text); }
};

// The game of GameHarness with the stand-in SDK adapter and service served in-process over a
// temporary stand-in root, on a phone (so the launch signs in with the stored login record), with
// the app ids set, a per-test cache folder, the text table, a recording title (the UI manager's
// live title) with the game's save chooser hidden under it, a recording toast and the tips popup. Every log line of the
// run is kept, and every token the stand-ins handed out is collected as it appears.
class AccountGame {
 public:
  // Preferences in memory, or in the SQLite file given (a restart reopens it).
  explicit AccountGame(const std::filesystem::path& prefsFile = {}, bool keepRoot = false);
  ~AccountGame();
  AccountGame(const AccountGame&) = delete;
  AccountGame& operator=(const AccountGame&) = delete;

  // The stand-ins' control document, written into the root and read again by both libraries;
  // the account is "alice" unless the document names one.
  void Control(const std::string& document);
  // Loads "LevelMain", puts the title, toast and text table up before any answer is dispatched,
  // and runs the first frame.
  void Start(eng::PlatformId platform = eng::PlatformId::Android);
  // Lets the SDK's worker deliver and steps the frames, `frames` times.
  void Settle(int frames = 24);
  // The game stage MAINMENU: off the title (the title object stays for its records).
  void LeaveTitle();

  ManagerGame& manager() { return game.manager(); }
  eng::World& world() { return game.world(); }
  RecordingTitle& title();
  std::vector<std::string>& tips();
  // The tips popup's text; empty when it is not shown.
  std::string Popup() const;
  // The save chooser's two counts as shown ("<cloud>|<device>"); empty while it is hidden.
  std::string Chooser() const;
  PanelCheckData& chooser();
  // Log lines of the run above the debug level; whether a line of any level holds a text.
  const std::vector<std::string>& lines() const { return lines_; }
  bool Logged(std::string_view part) const;
  // Lines that hold a token or key the stand-ins handed out, or an account id outside the debug
  // level; and whether any such value was seen, so that an empty answer means something.
  std::vector<std::string> LeakingLines() const;
  bool SawSecrets() const;

  // The stand-ins' files and ids.
  static std::string OpenId(const std::string& account, int platform = 2);
  std::optional<std::string> CloudSave(const std::string& account, int platform = 2) const;
  std::vector<std::string> Shares() const;

  static std::filesystem::path RootFor(const std::string& testName);
  std::filesystem::path root;
  GameHarness game;

 private:
  void Collect();

  eng::Handle<RecordingTitle> title_;
  eng::Handle<RecordingToast> toast_;
  eng::Handle<PanelCheckData> chooser_;
  std::vector<std::string> lines_;
  std::vector<std::string> debugLines_;
  std::set<std::string> secrets_;  // tokens and keys
  std::set<std::string> ids_;      // account ids
  int listener_ = 0;
};

// A progress text as the game writes it, for the harness's stages f1, w1, w2 and h001 ... h003:
// `won` classic stages won with three stars, the next one open.
std::string ProgressText(const std::string& openId, int won);
// The same progress written into the store.
void StoreProgress(int won);

}  // namespace core_test

}  // namespace game
