/*
 * Draws a procedural sprite by expanding the rect and kind into parts and filling them in order,
 * so later parts blend over earlier ones.
 */
#include "platform/render/raster_sprites.h"

#include "platform/render/raster_shapes.h"
#include "platform/render/sprite_recipe.h"

namespace eng {

void FillSprite(RasterCanvas& canvas, const DrawRect& rect, SpriteKind kind) {
  for (const SpritePart& part : SpriteRecipe(rect, kind)) {
    if (part.kind == SpritePart::Kind::RoundedRect) {
      FillRoundedRect(canvas, part.min, part.max, part.cornerRadius, part.color, part.rimWidth);
    } else {
      Vec2 size = part.max - part.min;
      // The ellipse inscribed in the part's box: (0, 0) to (40, 20) gives radii 20 and 10.
      FillRadial(canvas, RadialShape{(part.min + part.max) * 0.5f, size.x * 0.5f, size.y * 0.5f, part.ringWidth,
                                     part.softness, part.color});
    }
  }
}

}  // namespace eng
