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

void SoftwareRenderer::Present(const DrawList& list) {
  presented_ = list;
  presentedWidth_ = Screen().width;
  presentedHeight_ = Screen().height;
  ++presentedFrames_;
  frameStale_ = true;
}

const RgbImage& SoftwareRenderer::LastFrame() {
  if (frameStale_) {
    frame_ = RenderToImage(presented_, presentedWidth_, presentedHeight_);
    frameStale_ = false;
  }
  return frame_;
}

void SoftwareRenderer::FillRect(RasterCanvas& canvas, const DrawRect& rect) {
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
  for (const DrawItem& item : list.items) {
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
  return canvas.ToImage();
}

}  // namespace eng
