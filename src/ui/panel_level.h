#pragma once
#include "platform/component.h"
#include "platform/handle.h"

namespace game {

// The stage list panel (tag "PanelLevel"), as far as the pause panels need it: its pause flag.
class PanelLevel : public eng::Component {
 public:
  static PanelLevel* Instance() { return instance_.get(); }

  bool hasPanelStop = false;  // the list's pause panel is open; the list's decorations stand still

  void OnCreate() override { instance_ = this; }

 private:
  static inline eng::Handle<PanelLevel> instance_;
};

}  // namespace game
