#pragma once
#include <string>

namespace game {

// What the account flows ask of the screens. Screen components implement these; the flows look
// the live one up each time they need it and keep no reference to it.

// The title screen's sign-in look, reached on the UI manager's live title.
class SignInTitle {
 public:
  virtual ~SignInTitle() = default;
  // Refreshes the login buttons, the linked-account badge and the start label.
  virtual void LoginChange() = 0;
  // The signed-out look.
  virtual void ResetLogin() = 0;
  // The start label says the login failed.
  virtual void ResetMenuText() = 0;
  virtual void SetLoginText(const std::string& text) = 0;
  // The bottom toast of a login that succeeded or failed, once the title stands by.
  virtual void ShowLoginSuccess() = 0;
  virtual void ShowLoginFail() = 0;
};

// The save-conflict chooser, wherever a screen offers it: shows the won stages of both saves as
// decimal texts; the player's pick then calls ManagerGame::UploadOnlineData (the cloud save) or
// ManagerGame::KeepDeviceSave (the device's).
class SaveChooser {
 public:
  virtual ~SaveChooser() = default;
  virtual void ShowSaveChoice(const std::string& cloudCount, const std::string& deviceCount) = 0;
};

// The one-line bottom toast, carried by the UI manager's BotTips object.
class BottomTip {
 public:
  virtual ~BottomTip() = default;
  virtual void ShowBotTips(const std::string& text) = 0;
};

}  // namespace game
