/*
 * Builds the main camera's draw list as if the screen had the requested size, then hands it to a
 * backend to rasterise into an image. The global screen size is replaced only while the list is
 * collected and is back in place before the backend runs.
 */
#include "platform/render/capture.h"

#include <utility>

#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/draw_order.h"
#include "platform/render/render_backend.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"
#include "platform/world.h"

namespace eng {
namespace {

// Camera conversions and UI layout read the screen size, so the capture borrows it.
class ScreenSizeSwap {
 public:
  ScreenSizeSwap(int width, int height) : saved_(Screen()) {
    Screen().width = width;
    Screen().height = height;
  }
  ~ScreenSizeSwap() { Screen() = saved_; }
  ScreenSizeSwap(const ScreenSizeSwap&) = delete;
  ScreenSizeSwap& operator=(const ScreenSizeSwap&) = delete;

 private:
  ScreenInfo saved_;
};

}  // namespace

RgbImage CaptureMainCamera(World& world, RenderBackend& backend, int width, int height) {
  DrawList list;
  // An unusable size skips the swap and the collection; the backend still gets the empty list and
  // decides the result.
  if (width > 0 && height > 0) {
    // Must outlive CollectDraws, since drawables convert to pixels there; its destructor restores
    // the size on an exception too.
    ScreenSizeSwap swap(width, height);
    if (Camera* camera = MainCameraOf(world)) {
      list = CollectDraws(world, *camera);
    } else {
      LogWarning("capture: no active main camera; the picture is black");
    }
  }
  return backend.RenderToImage(list, width, height);
}

RgbImage CaptureScreen(World& world) {
  auto* render = world.GetSystem<RenderSystem>();
  RenderBackend* backend = render ? render->backend() : nullptr;
  if (!backend) {
    LogError("capture: the world renders nowhere; no picture");
    return {};
  }
  return CaptureMainCamera(world, *backend, Screen().width, Screen().height);
}

}  // namespace eng
