#pragma once
#include <string>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/routine.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/ui_toggle.h"

namespace game {

// The title screen. Held at animator speed 0 until the opening has ended, then welcomes the
// player; guest play restores the guest's progress (or starts fresh) and hands over to the main
// menu, as does the start tap once signed in or playing offline. Its sign-in half is
// PanelMenuSignIn beside it. With the sign-in kit missing or a sign-in failed, the offline path
// opens on every platform: the guest button stands in the middle and the start tap acts.
class PanelMenu : public eng::Component {
 public:
  bool isOut = false;
  bool isClickOut = false;
  eng::Handle<eng::UiText> t1, t2;
  bool canPlayText = false;
  eng::ObjectRef YxLoginBtn, KestoLoginBtn, OfflineLoginBtn;
  eng::ObjectRef firstOpenTips;
  eng::Handle<eng::UiToggle> startGameToggle;

  void OnCreate() override;
  void OnFirstFrame() override;
  void Step() override;

  // The opening has ended: the welcome plays 0.8 s later.
  void SetAnimatorSpeed();

  void ClickPlayOut();
  void ClickOffline();
  void OfflineYes();
  void FirstOpenClose();

  // True while the sign-in kit cannot sign the player in (missing, or a sign-in has failed).
  static bool OfflineOpen();

 private:
  eng::Routine ReleaseAfterOpening();
  eng::Routine WaitOfflineAnim();
  eng::Routine WaitWelcomeOut();
  bool Gated() const;
  bool DialogShown() const;
  void PlayWelcomeOut();
  void ChangeTipsText();
  void FadeWelcomeText(eng::UiText* text);
  void ApplyOfflineLook();
  // Guest play and the start tap may both reach the hand-over; it happens once.
  void HandOver();
  bool handingOver_ = false;
};

// The tips popup's OK button.
class PanelTips : public eng::Component {
 public:
  void ClickOk();
};

}  // namespace game
