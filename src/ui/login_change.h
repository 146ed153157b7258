#pragma once
#include <string>

#include "core/account_screens.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/render/sprite_name.h"
#include "platform/routine.h"

namespace eng {
class UiToggle;
}

namespace game {

// The title's sign-in half: the two login buttons behind the agreement toggle, the guest
// button, the linked-account badge, the start label's sign-in texts and the logout button. It
// sits on the title beside the title's own component and is what the account flows call.
class PanelMenuSignIn : public eng::Component, public SignInTitle {
 public:
  eng::ObjectRef YxLoginBtn, KestoLoginBtn, OfflineLoginBtn;
  eng::ObjectRef AlreadyLogin;   // the badge: "Text" and "Image"
  eng::ObjectRef LogoutBtn;
  eng::ObjectRef firstOpenTips;  // the guest notice
  eng::ObjectRef panelCheckData;
  eng::SpriteName yxlogin, kestologin;  // the badge's platform icons
  eng::Handle<eng::UiToggle> startGameToggle;

  void OnFirstFrame() override;

  void LoginChange() override;
  void ResetLogin() override;
  void ResetMenuText() override;
  void SetLoginText(const std::string& text) override;
  void ShowLoginSuccess() override;
  void ShowLoginFail() override;
  // Hides and moves the buttons for the platform; it never shows one.
  void LoginChangeForDiff();

  void ClickYxLogin();
  void ClickKestoLogin();
  void ClickLogOut();

 private:
  eng::Color KestoBtnColor{1, 1, 1, 1}, YxBtnColor{1, 1, 1, 1};

  // The agreement first; then nothing while the guest notice, a tips popup or the chooser is up.
  bool MayAct(bool askAgreement) const;
  void Login(int platform);
  void ShowButtons(bool shown);
  void ShowBadge(bool tallo);
  void ShowLogoutBtn(bool shown);
  void SetStartLabel(const std::string& text);
  void TouchToStart();
  eng::Routine WaitStandbyToast(std::string key);
};

}  // namespace game
