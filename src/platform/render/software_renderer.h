#pragma once
#include <optional>
#include <set>
#include <string>

#include "platform/render/raster_canvas.h"
#include "platform/render/render_backend.h"

namespace eng {

// Rasterises draw lists on the CPU with anti-aliased edges and straight-alpha blending. The
// headless run presents through it: a presented frame is kept as its list and rasterised only
// when someone looks at it, so long scripted runs cost nothing per frame. A frame like the last
// is not drawn again, and the back a frame shares with the last one drawn (the backdrop and its
// haze) is kept as a canvas, so only what lies in front of it is drawn anew.
class SoftwareRenderer : public RenderBackend {
 public:
  // Pictures larger than this a side are refused.
  static constexpr int kMaxSide = 16384;

  void Present(const DrawList& list) override;
  RgbImage RenderToImage(const DrawList& list, int width, int height) override;

  // The last presented frame at the screen size it was presented at.
  const RgbImage& LastFrame();
  long long presentedFrames() const { return presentedFrames_; }

 private:
  void DrawItems(RasterCanvas& canvas, const DrawList& list, size_t from, size_t to);

  DrawList presented_;
  DrawList drawn_;  // the list frame_ shows
  std::optional<RasterCanvas> back_;
  size_t backItems_ = 0;
  int presentedWidth_ = 0;
  int presentedHeight_ = 0;
  long long presentedFrames_ = 0;
  bool frameStale_ = false;
  RgbImage frame_;
  std::set<std::string, std::less<>> unknownSprites_;  // each reported once
};

}  // namespace eng
