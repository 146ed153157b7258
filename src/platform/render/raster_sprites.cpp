#include "platform/render/raster_sprites.h"

#include <algorithm>

#include "platform/render/raster_shapes.h"

namespace eng {

void FillSprite(RasterCanvas& canvas, const DrawRect& rect, SpriteKind kind) {
  Vec2 size = rect.max - rect.min;
  float shorter = std::min(size.x, size.y);
  RadialShape ellipse{(rect.min + rect.max) * 0.5f, size.x * 0.5f, size.y * 0.5f, 0, 0, rect.color};
  switch (kind) {
    case SpriteKind::Flat:
      FillRoundedRect(canvas, rect.min, rect.max, rect.cornerRadius, rect.color);
      break;
    case SpriteKind::Round:
      FillRoundedRect(canvas, rect.min, rect.max, shorter * 0.5f, rect.color);
      break;
    case SpriteKind::Circle:
      FillRadial(canvas, ellipse);
      break;
    case SpriteKind::Ring:
      ellipse.ringWidth = std::max(1.0f, shorter * 0.1f);
      FillRadial(canvas, ellipse);
      break;
    case SpriteKind::Glow:
      ellipse.softness = 1;
      FillRadial(canvas, ellipse);
      break;
    case SpriteKind::Panel: {
      float corner = std::max(rect.cornerRadius, shorter * 0.12f);
      float rim = std::max(1.0f, shorter * 0.04f);
      Color rimColor = Lerp(rect.color, Color{1, 1, 1, rect.color.a}, 0.35f);
      FillRoundedRect(canvas, rect.min, rect.max, corner, rect.color);
      FillRoundedRect(canvas, rect.min, rect.max, corner, rimColor, rim);
      break;
    }
  }
}

}  // namespace eng
