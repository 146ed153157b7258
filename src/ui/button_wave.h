#pragma once
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/targets.h"

namespace game {

// A ripple that grows from nothing and fades out over 2 s, starting afresh every 2.5 s. It grows
// only on the stage lists while no pause panel is open over them, and stays unseen while the
// works panel is open. Its look is the first colour target on its object (a ring image or
// shape).
class ButtonWave : public eng::Component {
 public:
  float scaleSpeed = 1;  // scale per second
  float scaleCurrent = 0;
  bool bScale = true;
  eng::ObjectRef myTransform;
  eng::Handle<eng::Component> M;

  void OnFirstFrame() override;
  void OnActivated() override;
  void Step() override;
  void WaveAnimation();
  void OnFadedOut();

 private:
  eng::ColorTarget* Look() const;
};

}  // namespace game
