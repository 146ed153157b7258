#pragma once
#include "platform/component.h"

namespace game {

// A label of the works panel whose text follows the player's language at its first frame.
class WorkTextSetting : public eng::Component {
 public:
  void OnFirstFrame() override;
  void setWorkLanguage(int code);
};

}  // namespace game
