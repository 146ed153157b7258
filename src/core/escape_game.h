#pragma once
#include "platform/component.h"

namespace game {

// The two buttons of the quit-confirmation panel (tag "PanelEscape").
class EscapeGame : public eng::Component {
 public:
  bool isQuit = false;

  void Escape();
  void No();
};

}  // namespace game
