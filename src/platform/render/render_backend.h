#pragma once
#include "platform/render/draw_list.h"
#include "platform/render/rgb_image.h"

namespace eng {

// Where finished draw lists go: a window, or the software rasteriser of the headless run.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // Shows one frame at the current screen size.
  virtual void Present(const DrawList& list) = 0;
  // Rasterises a list off screen; an empty picture (logged) when the size is unusable.
  virtual RgbImage RenderToImage(const DrawList& list, int width, int height) = 0;
};

}  // namespace eng
