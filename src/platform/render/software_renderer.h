#pragma once
#include <set>
#include <string>

#include "platform/render/render_backend.h"

namespace eng {

class TextEngine;

// Rasterises draw lists on the CPU with anti-aliased edges and straight-alpha blending. The
// headless run presents through it: a presented frame is kept as its list and rasterised only
// when someone looks at it, so long scripted runs cost nothing per frame.
class SoftwareRenderer : public RenderBackend {
 public:
  // Pictures larger than this a side are refused.
  static constexpr int kMaxSide = 16384;

  // Texts go through the process's text engine unless another one is given (tests with their
  // own font).
  SoftwareRenderer() = default;
  explicit SoftwareRenderer(TextEngine& text) : text_(&text) {}

  void Present(const DrawList& list) override;
  RgbImage RenderToImage(const DrawList& list, int width, int height) override;

  // The last presented frame at the screen size it was presented at.
  const RgbImage& LastFrame();
  long long presentedFrames() const { return presentedFrames_; }

 private:
  TextEngine* text_ = nullptr;
  DrawList presented_;
  int presentedWidth_ = 0;
  int presentedHeight_ = 0;
  long long presentedFrames_ = 0;
  bool frameStale_ = false;
  RgbImage frame_;
  std::set<std::string, std::less<>> unknownSprites_;  // each reported once
};

}  // namespace eng
