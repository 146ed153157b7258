#pragma once
#include <optional>

#include "platform/render/raster_canvas.h"
#include "platform/render/render_backend.h"

namespace eng {

class SpriteBank;
class TextEngine;
struct DrawRect;

// Rasterises draw lists on the CPU with anti-aliased edges and straight-alpha blending. The
// headless run presents through it: a presented frame is kept as its list and rasterised only
// when someone looks at it, so long scripted runs cost nothing per frame. A frame like the last
// is not drawn again, and the back a frame shares with the last one drawn (the backdrop and its
// haze) is kept as a canvas, so only what lies in front of it is drawn anew.
class SoftwareRenderer : public RenderBackend {
 public:
  // Pictures larger than this a side are refused.
  static constexpr int kMaxSide = 16384;

  // Texts and sprites come from the process's text engine and sprite bank unless others are
  // given (tests with their own font or pictures).
  explicit SoftwareRenderer(TextEngine* text = nullptr, SpriteBank* sprites = nullptr) : text_(text), sprites_(sprites) {}

  void Present(const DrawList& list) override;
  RgbImage RenderToImage(const DrawList& list, int width, int height) override;

  // The last presented frame at the screen size it was presented at.
  const RgbImage& LastFrame();
  long long presentedFrames() const { return presentedFrames_; }

 private:
  // A procedural picture, else a sprite of the bank, else a flat rect (the bank logs the name).
  void FillRect(RasterCanvas& canvas, const DrawRect& rect);
  void DrawItems(RasterCanvas& canvas, const DrawList& list, size_t from, size_t to);

  TextEngine* text_;
  SpriteBank* sprites_;
  DrawList presented_;
  DrawList drawn_;  // the list frame_ shows
  std::optional<RasterCanvas> back_;
  size_t backItems_ = 0;
  int presentedWidth_ = 0;
  int presentedHeight_ = 0;
  long long presentedFrames_ = 0;
  bool frameStale_ = false;
  RgbImage frame_;
};

}  // namespace eng
