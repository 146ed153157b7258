#pragma once
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/field_io.h"
#include "platform/handle.h"
#include "platform/routine.h"
#include "platform/ui/canvas_group.h"
#include "ui/panel_maker.h"

namespace eng {
class Animator;
}

namespace game {

// The in-stage HUD (tag "PanelGame"): listen again, retry, back, pause and help. Its flags tell
// the play core, the node kinds and the endless mode what the HUD is doing; it also keeps the
// level text of the current endless stage.
class PanelGame : public eng::Component {
 public:
  static PanelGame* Instance() { return instance_.get(); }

  eng::Handle<eng::CanvasGroup> canvas;  // the game's UI group, taken at the first frame
  bool hasPanleGameStop = false;  // the in-stage pause panel is open
  bool isPlayings = false;        // the melody demonstration is playing
  bool isResetAllScene = false;   // nothing sets it
  bool isReseting = false;        // a retry or a verdict is under way
  bool isBacking = false;         // leaving the stage through back is under way
  bool randRetry = false;         // the next load of "Rand" rebuilds the stored stage
  eng::TemplateRef PanelStop;     // the in-stage pause panel
  eng::TemplateRef PanelHelp;     // the help overlay
  eng::ObjectRef panelHelp;
  std::vector<eng::ObjectRef> AllArrow;  // the tutorial fingers found by back
  std::vector<eng::ObjectRef> AllWave;   // the ripples found by retry

  void SetRandJson(std::string text) { randJson = std::move(text); }
  const std::string& getRandJson() const { return randJson; }

  void OnCreate() override;
  void OnActivated() override;
  void OnFirstFrame() override;

  // The buttons.
  void ButtonPlay();
  void ButtonReset();
  void ButtonBack();
  void ButtonStop();
  void ClickHelp();

 private:
  enum class After { Back = 1, Retry = 2 };

  static inline eng::Handle<PanelGame> instance_;
  std::string randJson;
  PanelMaker panels_{"PanelGame"};

  eng::Animator* animator() const;
  // The HUD's entry, a retry, a back or a lost attempt is showing.
  bool Busy() const;
  eng::Routine WaitBgSideIn();
  eng::Routine CheckAnimationOver(eng::Handle<eng::Animator> animator, std::string state, After code);
  void FinishBack();
  void FinishRetry();
};

// The full-screen fade image (tag "Mask") becomes transparent at once; nothing without one.
void ClearMask(eng::World& world);
// Loads the stage of the current level name again: its own scene, or for a challenge level
// its text into "OfficialScene".
void ReloadCurrentStage();

}  // namespace game
