/*
 * Draws lists item by item onto a canvas, at once for RenderToImage and lazily for presented
 * frames. Present records the list and the screen size and marks the picture stale; LastFrame does
 * the drawing, reusing back_, a canvas that holds the first backItems_ items of the list last
 * drawn. Both paths end in DrawItems, which picks the fill routine by the item's kind.
 */
#include "platform/render/software_renderer.h"

#include "platform/log.h"
#include "platform/render/raster_picture.h"
#include "platform/render/raster_shapes.h"
#include "platform/render/raster_sprites.h"
#include "platform/render/raster_text.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_bank.h"
#include "platform/text/text_engine.h"

namespace eng {

namespace {

// Lists that share a background and their first items.
size_t CommonBack(const DrawList& a, const DrawList& b) {
  // Another background lies under every item, so no item counts as shared.
  if (!(a.background == b.background)) return 0;
  size_t n = 0;
  while (n < a.items.size() && n < b.items.size() && a.items[n] == b.items[n]) ++n;
  return n;
}

// A back layer pays when it saves drawing a few items.
constexpr size_t kLeastLayerItems = 2;

}  // namespace

void SoftwareRenderer::Present(const DrawList& list) {
  ++presentedFrames_;
  // A frame like the last keeps its picture: nothing is copied nor drawn again.
  if (list == presented_ && presentedWidth_ == Screen().width && presentedHeight_ == Screen().height) return;
  presented_ = list;
  presentedWidth_ = Screen().width;
  presentedHeight_ = Screen().height;
  frameStale_ = true;
}

const RgbImage& SoftwareRenderer::LastFrame() {
  if (!frameStale_) return frame_;
  frameStale_ = false;
  // These sizes go through RenderToImage for its logged refusal. drawn_ stays as it was, but the
  // empty frame_ fails the size test next time, so nothing is reused from it.
  if (presentedWidth_ <= 0 || presentedHeight_ <= 0 || presentedWidth_ > kMaxSide || presentedHeight_ > kMaxSide) {
    frame_ = RenderToImage(presented_, presentedWidth_, presentedHeight_);
    return frame_;
  }
  // The back the frame shares with the last one drawn is kept as a canvas of its own.
  const bool sameSize = frame_.width == presentedWidth_ && frame_.height == presentedHeight_;
  const size_t common = sameSize ? CommonBack(presented_, drawn_) : 0;
  // back_ must hold a prefix of the new list. A changed background makes common 0, so it drops the
  // layer too.
  if (backItems_ > common || (back_ && (back_->width() != presentedWidth_ || back_->height() != presentedHeight_)))
    back_.reset();
  // After A B C D, the list A B C E has common 3: the layer gets A B C and E alone is drawn in
  // front. With A B F next, common is 2, so the layer is remade with A B.
  if (common >= kLeastLayerItems && (!back_ || backItems_ < common)) {
    back_.emplace(presentedWidth_, presentedHeight_, presented_.background);
    DrawItems(*back_, presented_, 0, common);
    backItems_ = common;
  }
  // A copy, as the front items must not end up in back_.
  RasterCanvas canvas = back_ ? *back_ : RasterCanvas(presentedWidth_, presentedHeight_, presented_.background);
  DrawItems(canvas, presented_, back_ ? backItems_ : 0, presented_.items.size());
  frame_ = canvas.ToImage();
  drawn_ = presented_;
  return frame_;
}

void SoftwareRenderer::FillRect(RasterCanvas& canvas, const DrawRect& rect) {
  // Procedural names win over files: a ring.png among the sprites is not reached through the name
  // ring.
  if (auto kind = ParseSpriteKind(rect.sprite)) return FillSprite(canvas, rect, *kind);
  if (auto picture = (sprites_ ? *sprites_ : Sprites()).Find(rect.sprite)) {
    const RgbaImage& level = picture->levels[picture->LevelFor(rect.max.x - rect.min.x, rect.max.y - rect.min.y)];
    return FillPicture(canvas, rect, level);
  }
  FillSprite(canvas, rect, SpriteKind::Flat);
}

RgbImage SoftwareRenderer::RenderToImage(const DrawList& list, int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    LogError("software renderer: refused a picture of " + std::to_string(width) + "x" + std::to_string(height) + " pixels");
    return {};
  }
  RasterCanvas canvas(width, height, list.background);
  DrawItems(canvas, list, 0, list.items.size());
  return canvas.ToImage();
}

void SoftwareRenderer::DrawItems(RasterCanvas& canvas, const DrawList& list, size_t from, size_t to) {
  for (size_t i = from; i < to; ++i) {
    const DrawItem& item = list.items[i];
    switch (item.kind) {
      case DrawItem::Kind::Circle:
        FillCircle(canvas, item.circle);
        break;
      case DrawItem::Kind::Line:
        FillPolyline(canvas, item.line);
        break;
      case DrawItem::Kind::Rect:
        FillRect(canvas, item.rect);
        break;
      case DrawItem::Kind::Text:
        FillText(canvas, item.text, text_ ? *text_ : Texts());
        break;
    }
  }
}

}  // namespace eng
