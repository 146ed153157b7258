#pragma once
#include "platform/component.h"

namespace game {

// A level text's removal mark for the game manager: set at the first frame when a level-text
// component on the object fades out after showing. A restart hides the marked texts again.
class TextManage : public eng::Component {
 public:
  bool isDestroy = false;

  void OnFirstFrame() override;
  bool GetIsDestroy() const { return isDestroy; }
};

}  // namespace game
