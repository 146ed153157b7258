#pragma once
#include <string>

#include "platform/component.h"
#include "platform/field_io.h"
#include "platform/handle.h"
#include "platform/routine.h"
#include "platform/ui/ui_text.h"
#include "ui/panel_maker.h"

namespace game {

// The main menu (tag "PanelMainMenu"): the mode carousel, options, the back control to the
// title and the nickname entry to the creator menu.
class PanelMainMenu : public eng::Component {
 public:
  static PanelMainMenu* Instance() { return instance_.get(); }

  eng::TemplateRef PanelOption;
  eng::ObjectRef panelOption;
  eng::ObjectRef UserNamePanel;
  bool isOut = false;
  eng::Handle<eng::UiText> Tips;
  bool canCheckNickName = false;
  std::string NickNameCode;
  std::string enterNickName;

  void OnCreate() override { instance_ = this; }
  void OnFirstFrame() override;
  void Step() override;

  void ClickClassic();
  void ClickRandBtn();
  void ClickCreator();
  void ClickOption();
  void ClickPlayMusic();
  void UserNameBtn();
  void DispatchNickName(const std::string& code);
  void CheckNickName(const std::string& code);

 private:
  static inline eng::Handle<PanelMainMenu> instance_;
  PanelMaker panels_{"PanelMainMenu"};

  void Leave();
  void ShowTip();
  eng::Routine WaitUi(int code);
  eng::Routine WaitRandUI();
  eng::Routine WaitOptionsOut();
  eng::Routine WaitStageOut();
};

}  // namespace game
