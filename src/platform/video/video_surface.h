#pragma once
#include <string>

#include "platform/component.h"
#include "platform/video/video_service.h"

namespace eng {

// Shows a clip of the data folder on the UI image of its object: each frame it advances the
// video service by the unscaled frame time and points the image at the current picture.
class VideoSurface : public Component {
 public:
  std::string file;  // relative to the data folder, e.g. "flash.mp4"
  bool playOnActivate = false;

  void Play();
  void Stop();
  VideoState State() const;

  void OnActivated() override;
  void Step() override;

 private:
  bool playing_ = false;
};

}  // namespace eng
