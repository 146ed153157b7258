#pragma once
#include <string>

#include "core/account_screens.h"
#include "platform/component.h"

namespace game {

// The save-conflict chooser, a child of the title: the won stages of the cloud save and of the
// device, and a button for each. A pick settles the account's reconciliation through the game
// manager and hides the chooser.
class PanelCheckData : public eng::Component, public SaveChooser {
 public:
  void SetOnlineData(const std::string& count);
  void SetOfflineData(const std::string& count);
  // Fills both counts and shows the chooser.
  void ShowSaveChoice(const std::string& cloudCount, const std::string& deviceCount) override;

  void OnlineBtn();   // take the cloud save
  void OfflineBtn();  // keep the device's and upload it
};

}  // namespace game
