#pragma once
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/routine.h"
#include "platform/ui/ui_image.h"
#include "platform/video/video_surface.h"

namespace game {

// The opening video of the start scene. When it has played to its end, or cannot play (the
// file is missing or does not decode) or has not ended after a time-out, the mask fades in,
// the video layer goes and the held title is released. Once.
class PanelPlayFlash : public eng::Component {
 public:
  eng::Handle<eng::VideoSurface> vp;
  bool isplayed = false;
  eng::ObjectRef maskCamera, maskCanvas;
  eng::Handle<eng::UiImage> mask;
  double timeOut = 8;  // seconds of unscaled time after which the title is released anyway

  void OnFirstFrame() override;
  void Step() override;

 private:
  eng::Routine WaitMask();
  bool ended_ = false;
  double waited_ = 0;
};

}  // namespace game
