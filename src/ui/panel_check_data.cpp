/*
 * Shows how many stages each of two saves has completed and passes the player's pick to the game
 * manager. Both counts are written before the chooser is activated, and either button hides it
 * again.
 */
#include "ui/panel_check_data.h"

#include <string_view>

#include "core/manager_game.h"
#include "platform/component_type.h"
#include "platform/object.h"
#include "platform/ui/ui_text.h"
#include "ui/data_names.h"
#include "ui/language_change.h"

namespace game {

namespace {

// The caption and the closing word go through Say separately, with the count between them
// unchanged: a count of "12" reads as caption, 12, closing word. A missing label or text component
// is skipped.
void WriteCount(eng::GameObject& chooser, std::string_view path, std::string_view caption, const std::string& count) {
  eng::GameObject* label = chooser.Find(path);
  auto* text = label ? label->GetComponent<eng::UiText>() : nullptr;
  if (text) text->text = Say(caption) + count + Say("关");
}

}  // namespace

void PanelCheckData::SetOnlineData(const std::string& count) {
  WriteCount(object(), paths::kOnlineText, "线上存档共完成", count);
}

void PanelCheckData::SetOfflineData(const std::string& count) {
  WriteCount(object(), paths::kOfflineText, "线下存档共完成", count);
}

void PanelCheckData::ShowSaveChoice(const std::string& cloudCount, const std::string& deviceCount) {
  SetOnlineData(cloudCount);
  SetOfflineData(deviceCount);
  object().SetActive(true);
}

// The chooser closes even when there is no game manager to take the pick.
void PanelCheckData::OnlineBtn() {
  if (ManagerGame* manager = ManagerGame::Instance()) manager->UploadOnlineData();
  object().SetActive(false);
}

void PanelCheckData::OfflineBtn() {
  if (ManagerGame* manager = ManagerGame::Instance()) manager->KeepDeviceSave();
  object().SetActive(false);
}

RS_REGISTER_COMPONENT(PanelCheckData, "PanelCheckData") {
  t.Method("OnlineBtn", &PanelCheckData::OnlineBtn);
  t.Method("OfflineBtn", &PanelCheckData::OfflineBtn);
}

}  // namespace game
