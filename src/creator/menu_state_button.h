#pragma once
#include <string>

#include "platform/component.h"

namespace game {

// A button of the creator menu that starts one of the menu's animation states ("StageOut",
// "OptionsOut"); the menu waits for the state to end.
class MenuStateButton : public eng::Component {
 public:
  std::string state;
  void Play();
};

}  // namespace game
