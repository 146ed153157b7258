#pragma once
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/field_io.h"
#include "platform/handle.h"
#include "platform/routine.h"

namespace game {

// The creator menu, between the main menu and the creator board: a way back to the main menu,
// the options panel, a field in which the player pastes a level text to play it at once in
// "EditorToScenes", and a dialog for the author nickname that the creator's exports carry.
class PanelMore : public eng::Component {
 public:
  // The menu created last; none once it has gone.
  static PanelMore* Instance() { return instance_.get(); }

  bool isOut = false;  // the way back to the main menu has begun
  eng::TemplateRef PanelOption;
  eng::ObjectRef panelOption;
  eng::ObjectRef JsonInput;  // the paste field "Panel/JsonInput"
  eng::ObjectRef NamePanel;  // the nickname dialog, with its field "UserName"
  eng::ObjectRef Tips;       // the dialog's tip line
  bool canCheckNickName = false;  // a verdict waits for the next frame
  std::string NickNameCode;       // the waiting verdict
  std::string enterNickName;      // the last name entered in the dialog
  std::vector<eng::ObjectRef> moreItems;  // the menu list's cells, gathered by the dialog

  void OnCreate() override;
  void Step() override;

  // Buttons.
  void ClickOption();
  void OpenParser();
  void EnterParser();
  void ChangeNickName();
  void ChangeNameBtn();
  void CanelChangeName();
  // A nickname verdict: stored now, applied on the menu's next frame. "ok" accepts the name.
  void DispatchNickName(const std::string& code);
  void CheckNickName(const std::string& code);

 private:
  static inline eng::Handle<PanelMore> instance_;

  eng::Routine WaitOut();
  eng::Routine WaitOptionsOut();
  // Freezes or frees the menu list: its scroller and every cell stop or start taking input.
  void SetListTakesInput(bool takes);
  void SetDialogTakesInput(bool takes);
  void FadeDialog(float alpha);
  void FlashTip();
};

}  // namespace game
