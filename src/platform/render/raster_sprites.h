#pragma once
#include "platform/render/draw_list.h"
#include "platform/render/raster_canvas.h"
#include "platform/render/sprite_kind.h"

namespace eng {

// Fills the rect with its procedural picture (see sprite_kind.h) tinted by the rect's colour.
void FillSprite(RasterCanvas& canvas, const DrawRect& rect, SpriteKind kind);

}  // namespace eng
