#pragma once
#include "platform/component.h"
#include "platform/field_io.h"
#include "platform/handle.h"
#include "platform/routine.h"
#include "ui/panel_maker.h"

namespace eng {
class Animator;
class World;
}  // namespace eng

namespace game {

// A list object of a stage list panel ("Normal", "Hide" or "Hard"): the list's buttons (back to
// the main menu, options, pause, the classic/hidden switch, the level creator and the pasted
// level), the extra-stage button's entry and the leave-to-menu sequence. The lists of one panel
// share one pause flag.
class PanelLevel : public eng::Component {
 public:
  static PanelLevel* Instance() { return instance_.get(); }

  eng::TemplateRef panelStop;     // the pause panel over the list
  bool hasPanelStop = false;      // the list's pause panel is open; the list's ripples stand still
  bool isHidLevel = false;        // this is the hidden list
  bool isOut = false;             // the leave-to-menu sequence has started
  eng::TemplateRef PanelOption;   // the options panel
  eng::ObjectRef panelOption;
  eng::ObjectRef JsonInput;       // the pasted-level field

  void OnCreate() override { instance_ = this; }
  void OnActivated() override;
  void OnFirstFrame() override;
  void Step() override;

  // The buttons.
  void ClickPlayMusic();
  void ClickOption();
  void Stopbtn();
  void ChangeToHideLevel();
  void OpenCreator();
  void OpenParser();
  void EnterParser();
  void CloseParser();

  // Sets the pause flag of every list of this list's panel.
  void SetPanelStop(bool stop);
  // A pause panel closed: no list panel stands still any more.
  static void ClearPanelStops(eng::World& world);

 private:
  static inline eng::Handle<PanelLevel> instance_;
  PanelMaker panels_{"PanelLevel"};

  eng::GameObject* Root() const;
  eng::Animator* RootAnimator() const;
  bool IsHardList() const;
  // The classic panel's hidden page is open to the player ("AllowOpenHide" above 0).
  bool HiddenPageAllowed() const;
  void LeaveForMenu();
  eng::Routine WaitStageOut();
  eng::Routine WaitOptionsOut();
  void OpenOptions();
};

}  // namespace game
