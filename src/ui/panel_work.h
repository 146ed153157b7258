#pragma once
#include "platform/component.h"
#include "platform/field_io.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/ui/canvas_group.h"
#include "ui/panel_maker.h"

namespace game {

// The works panel (tag "PanelWork"), opened from the list's pause: it fades in, rolls the
// credits upwards in a loop, and its back control fades it out and the list and pause back in.
class PanelWork : public eng::Component {
 public:
  eng::TemplateRef workText;  // the credits roll
  eng::ObjectRef wt;
  eng::Vec3 resetPosition;

  void OnCreate() override;
  void OnFirstFrame() override;
  void BackBtn();
  void OpenKamrelORL();
  void OpenSovaneORL();

 private:
  void OnFadedIn();
  void OnFadedOut();
  void OnRestored();
  PanelMaker panels_{"PanelWork"};
};

// The credits roll: rises at `speed` units a second and starts again at the bottom above 230.
class Work : public eng::Component {
 public:
  float speed = 9;
  eng::Vec3 startTransform;

  void OnCreate() override;
  void Step() override;
};

}  // namespace game
