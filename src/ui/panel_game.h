#pragma once
#include <string>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/ui/canvas_group.h"

namespace game {

// The in-stage HUD (tag "PanelGame"). Its flags tell the play core, the node kinds and the
// endless mode what the HUD is doing; it also keeps the level text of the current endless stage.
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

  void SetRandJson(std::string text) { randJson = std::move(text); }
  const std::string& getRandJson() const { return randJson; }

  void OnCreate() override;
  void OnActivated() override;
  void OnFirstFrame() override;

 private:
  static inline eng::Handle<PanelGame> instance_;
  std::string randJson;
};

// The full-screen fade image (tag "Mask") becomes transparent at once; nothing without one.
void ClearMask(eng::World& world);

}  // namespace game
