#pragma once
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/ui/canvas_group.h"

namespace game {

// The splash: fades the game's UI group in, turns the camera's backdrop white, then opens the
// title. The first press skips it: every tween stops where it stands and the title comes sooner.
class PanelBefore : public eng::Component {
 public:
  eng::Handle<eng::CanvasGroup> canvasGroup;
  bool pick = true;  // no press taken yet

  void OnFirstFrame() override;
  void Step() override;

 private:
  void TurnWhite(double delay, bool skipped);
  void OpenTitle(bool skipped);
};

}  // namespace game
