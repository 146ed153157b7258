#pragma once
#include "platform/render/draw_list.h"
#include "platform/render/raster_canvas.h"

namespace eng {

// The software backend has no fonts: each word becomes a bar as wide as its characters (wide
// scripts twice as wide), lines stacked and aligned in the box as real text would be. Enough
// for a screenshot to show where text sits and how long it is; the window backend draws glyphs.
void FillTextBars(RasterCanvas& canvas, const DrawText& text);

}  // namespace eng
