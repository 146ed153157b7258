#pragma once
#include "platform/component.h"

namespace game {

// Keeps its object, and everything below it, across scene loads.
class DontDestory : public eng::Component {
 public:
  void OnFirstFrame() override;
};

}  // namespace game
