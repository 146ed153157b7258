#pragma once
#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/routine.h"
#include "platform/storage/platform_info.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/ui_toggle.h"

namespace game {

// The title screen. Held at animator speed 0 until the opening has ended, then welcomes the
// player; lays its sign-in buttons out by platform; guest play restores the guest's progress
// (or starts fresh) and hands over to the main menu, as does the start tap once signed in or
// playing offline. With the sign-in kit missing or a sign-in failed, the offline path opens on
// every platform: the guest button is shown and the start tap acts.
class PanelMenu : public eng::Component {
 public:
  bool isOut = false;
  bool isClickOut = false;
  eng::Handle<eng::UiText> t1, t2;
  bool canPlayText = false;
  eng::ObjectRef YxLoginBtn, KestoLoginBtn, OfflineLoginBtn;
  eng::ObjectRef AlreadyLogin;
  eng::ObjectRef firstOpenTips;
  eng::ObjectRef LogoutBtn;
  eng::Handle<eng::UiToggle> startGameToggle;
  eng::Color KestoBtnColor, YxBtnColor;

  void OnCreate() override;
  void OnFirstFrame() override;
  void Step() override;

  // The opening has ended: the welcome plays 0.8 s later.
  void SetAnimatorSpeed();
  void LoginChange();
  void LoginChangeForDiff();

  // For the account layer: the start label's texts, the signed-out look, and the toasts, which
  // wait for the title's standby state.
  void ResetLogin();
  void ResetMenuText();
  void SetLoginText(const std::string& text);
  void LoginFall();
  void ShowLoginSuccess();
  void ShowLoginFail();

  void ClickPlayOut();
  void ClickYxLogin();
  void ClickKestoLogin();
  void ClickOffline();
  void OfflineYes();
  void FirstOpenClose();
  void ClickLogOut();

  // True while the sign-in kit cannot sign the player in (missing, or a sign-in has failed).
  static bool OfflineOpen();

 private:
  eng::Routine ReleaseAfterOpening();
  eng::Routine WaitOfflineAnim();
  eng::Routine WaitWelcomeOut();
  eng::Routine ToastAtStandby(std::string key);
  void SetStartText(const std::string& text);
  bool Gated() const;
  bool DialogShown() const;
  void PlayWelcomeOut();
  void ChangeTipsText();
  void FadeWelcomeText(eng::UiText* text);
  void ApplyOfflineLook();
  // Guest play and the start tap may both reach the hand-over; it happens once.
  void HandOver();
  bool appliedOffline_ = false;
  bool handingOver_ = false;
};

// Which sign-in buttons the title shows and where, by platform; offline: the kit cannot sign in.
// An empty place leaves the template's position.
struct TitleLayout {
  bool guest, tallo, kesto;
  std::optional<float> guestX, talloX, kestoX;
};
TitleLayout LayoutFor(eng::PlatformId platform, bool offline);

// The tips popup's OK button.
class PanelTips : public eng::Component {
 public:
  void ClickOk();
};

}  // namespace game
